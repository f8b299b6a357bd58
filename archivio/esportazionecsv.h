#pragma once
// One pupil's results as a CSV file, as Italian spreadsheets open it: UTF-8 with a byte-order
// mark, fields parted by semicolons, CR LF, a field quoted only when it must be. This is what a
// family that asks for its child's data is given.

#include "archivio/alunno.h"
#include "archivio/andamento.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Archivio;

// The words the export uses for an input mode: the input settings' own.
QString nomeModo(ModoInput modo);
// A list as the export names it: its folder and file, "espansioni/lista.txt".
QString nomeLista(const QString &percorso);

// The file's bytes: a heading line, then one line per turn, dates and times of the PC's
// calendar.
QByteArray testoCsv(const Alunno &alunno, const QList<RigaTurno> &turni);

// Reads every turn of the pupil and writes the file whole, or leaves the old one; false with
// the reason in `motivo` when either failed.
bool esportaCsv(Archivio &archivio, const Alunno &alunno, const QString &percorso,
                QString *motivo = nullptr);

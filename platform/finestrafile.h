#pragma once
// The open and save dialog of the list files.

#include <QString>

class QWidget;

enum ModoFinestraFile : qint16 { FinestraApri = 1, FinestraSalva = 2 };

// Shows the standard file dialog, modal to `owner`; returns the full path chosen, or an empty
// string when the user cancelled. `filtro` holds pairs of a description and a pattern, each
// followed by a NUL character ("File di testo\0*.txt\0"). Mode 1 opens (existing files only,
// read-only: no rename, no removal, no new folder); any other mode saves and asks before an
// existing file is replaced.
QString FinestraFile(QWidget *owner, qint16 modo, const QString &titolo,
                     const QString &nomeIniziale, const QString &filtro,
                     const QString &cartellaIniziale, const QString &estensione);

// "File di testo\0*.txt\0" as the dialog's name filters ("File di testo (*.txt)").
QStringList filtriDialogo(const QString &filtro);

QString filtroFileDiTesto();

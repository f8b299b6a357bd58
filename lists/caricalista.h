#pragma once
// The list loader: reads the list in use into the tables of the calling screen, falling back to
// the kind's default list when the path is empty or names a missing file.

#include <QList>
#include <QString>
#include <QVector>

// A table of 501 entries used from entry 1, as the exercises address their records.
using Tabella = QVector<QString>;
constexpr int kMassimoFrasi = 500;
Tabella nuovaTabella();

struct EsitoCaricamento {
    int NumeroFrasi = 0;      // records read into entries 1..NumeroFrasi
    int frasiNelFile = 0;     // records in the file, also those past the 500 kept
    bool troncata = false;    // the file held more than 500 records: the first 500 are kept
    bool incompleta = false;  // the file ended inside its last record: its missing fields are empty
    bool illeggibile = false; // neither the list in use nor the default could be read
    bool predefinita = false; // the path was put back to the default list
};

// `percorso` is the settings field of the list in use and is changed by the fall-back.
// `destinazioni` names the table of each field in the order of the fields; a null entry skips
// that field. Entries after the count keep what an earlier load put there.
EsitoCaricamento CaricaLista(QString &percorso, const QString &predefinito,
                             const QList<Tabella *> &destinazioni);

#pragma once
// The six kinds of sentence list: where each kind lives under the program folder, its default
// file and how many fields make one of its records.

#include <QString>

enum class TipoLista {
    FrasiDaOrdinare,
    SoggettoPredicato,
    Predicato,
    Soggetto,
    Componi,
    Espansioni,
};

struct DescrizioneLista {
    TipoLista tipo;
    const char *cartella;        // folder under "testivorbel"
    const char *filePredefinito; // default list of the kind
    int campi;                   // fields of one record
};

const DescrizioneLista &descrizioneLista(TipoLista tipo);

// Program folder + "/testivorbel/<folder>/" (with the trailing separator).
QString cartellaLista(const QString &cartellaProgramma, TipoLista tipo);
// Program folder + "/testivorbel/<folder>/<default file>".
QString percorsoPredefinito(const QString &cartellaProgramma, TipoLista tipo);

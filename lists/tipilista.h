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

// The words of one sentence to put in order, at most: the word-order screen has a button for
// each, and the editor refuses a longer sentence.
constexpr int kMassimoParole = 12;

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

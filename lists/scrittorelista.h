#pragma once
// The list writer, as the editors write: one record per line, fields joined by a single comma,
// every line ended by CR LF, fields without leading or trailing blanks. A field that holds a
// comma or begins with a double quote is written between double quotes, as the field reader
// takes it; every other field is written as it stands.

#include <QList>
#include <QString>
#include <QStringList>

struct EsitoScrittura {
    bool scritto = false;
    QString nonRappresentabili; // characters that the list's code page cannot hold
};

// Whether the writer puts `campo` (already trimmed) between double quotes.
bool campoVirgolettato(const QString &campo);
// Whether `campo` (already trimmed) reads back unchanged once written: the reader has no escape
// for a double quote, so a field that begins with one, or that holds one and a comma, cannot.
bool campoRileggibile(const QString &campo);

QByteArray codificaLista(const QList<QStringList> &righe, QString *nonCodificabili = nullptr);

// Nothing is written when a character cannot be stored: the caller must tell the teacher.
EsitoScrittura scriviLista(const QString &percorso, const QList<QStringList> &righe);

#pragma once
// The list writer, as the editors write: one record per line, fields joined by a single comma,
// every line ended by CR LF, fields without leading or trailing blanks.

#include <QList>
#include <QString>
#include <QStringList>

struct EsitoScrittura {
    bool scritto = false;
    QString nonRappresentabili; // characters that the list's code page cannot hold
};

QByteArray codificaLista(const QList<QStringList> &righe, QString *nonCodificabili = nullptr);

// Nothing is written when a character cannot be stored: the caller must tell the teacher.
EsitoScrittura scriviLista(const QString &percorso, const QList<QStringList> &righe);

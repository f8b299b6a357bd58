#pragma once
// Lists for rule tests, held in memory: the records of a small list written as it would stand in
// its file ("Il cane,abbaia\r\n..."), one record a line, as the loader gives them to a turn.

#include "lists/frase.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The records of `lista`, the fields of each line into the members `campi` names, in order.
inline QList<Frase> frasiDa(const QByteArray &lista, const CampiFrase &campi)
{
    QList<Frase> frasi;
    const QStringList righe =
        QString::fromLatin1(lista).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &riga : righe) {
        const QStringList valori = riga.split(u',');
        Frase &f = frasi.emplace_back();
        for (int i = 0; i < campi.size(); ++i)
            f.*campi.at(i) = valori.value(i);
    }
    return frasi;
}

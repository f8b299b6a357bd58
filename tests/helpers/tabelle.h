#pragma once
// Lists for rule tests, held in memory: the records of a small list written as it would stand in
// its file ("Il cane,abbaia\r\n..."), put into the tables a turn reads.

#include "core/statoapplicazione.h"

#include <QStringList>

// Fills `campi` (one table per field, in field order) from entry 1 and sets the count.
inline void riempiTabelle(StatoApplicazione &stato, const QByteArray &lista,
                          const QList<Tabella *> &campi)
{
    for (Tabella *t : campi)
        t->fill(QString());
    const QStringList righe =
        QString::fromLatin1(lista).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    int n = 0;
    for (const QString &riga : righe) {
        ++n;
        const QStringList valori = riga.split(u',');
        for (int i = 0; i < campi.size(); ++i)
            (*campi.at(i))[n] = i < valori.size() ? valori.at(i) : QString();
    }
    stato.NumeroFrasi = qint16(n);
}

#pragma once
// How the store's rows and bound values are made, shared by its parts.

#include "archivio/alunno.h"
#include "core/impostazioni.h"
#include "core/impostazioniaccesso.h"

#include <QByteArray>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

namespace Righe {

inline QByteArray chiave(const QUuid &u) { return u.toRfc4122(); }

// A null string binds as SQL NULL, which the NOT NULL columns refuse: an empty one is meant.
inline QString testo(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

inline Impostazioni impostazioniDai(const QByteArray &byte)
{
    return leggiImpostazioni(byte).value_or(Impostazioni{});
}

// The rows of "SELECT chiave, nome, classe, impostazioni, accesso".
inline QList<Alunno> alunniDa(QSqlQuery &q)
{
    QList<Alunno> elenco;
    while (q.next()) {
        Alunno a;
        a.chiave = QUuid::fromRfc4122(q.value(0).toByteArray());
        a.nome = q.value(1).toString();
        a.classe = q.value(2).toString();
        a.impostazioni = impostazioniDai(q.value(3).toByteArray());
        a.accesso = leggiImpostazioniAccesso(q.value(4).toByteArray());
        elenco << a;
    }
    return elenco;
}

} // namespace Righe

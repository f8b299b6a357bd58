/*
 * Gathers one phrase for each computer with sentences waiting, this one first, and joins them into
 * a single note; no phrases, no note.
 */
#include "notainattesa.h"

#include <QDateTime>
#include <QStringList>

QString notaInAttesa(int suQuesto, const QList<PostazioneInAttesa> &altri)
{
    QStringList dove;
    if (suQuesto > 0)
        dove << QStringLiteral("%1 su questo computer").arg(suQuesto);
    for (const PostazioneInAttesa &p : altri) {
        const QDateTime quando = QDateTime::fromMSecsSinceEpoch(p.aggiornato);
        // Name, date and time go in with one call of `arg`, so a "%3" within a computer's name
        // stays as it is.
        dove << QStringLiteral("%1 sul computer «%2» (ultimo collegamento il %3 alle %4)")
                    .arg(p.inAttesa)
                    .arg(p.nome, quando.toString(QStringLiteral("dd/MM/yyyy")),
                         quando.toString(QStringLiteral("HH:mm")));
    }
    if (dove.isEmpty())
        return QString();
    return QStringLiteral("\nAlcune frasi svolte non sono ancora arrivate al server della scuola "
                          "e qui non compaiono: %1.")
        .arg(dove.join(QStringLiteral("; ")));
}

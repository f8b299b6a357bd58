#include "scrittorelista.h"

#include "testo.h"

QByteArray formatRecords(const QList<QStringList> &records, QString *unencodable)
{
    QString text;
    for (const QStringList &record : records) {
        QStringList fields;
        for (const QString &f : record)
            fields.append(f.trimmed());
        text += fields.join(u',');
        text += QLatin1String(Testo::crlf());
    }
    Testo::Encoded enc = Testo::encodeText(text);
    if (unencodable)
        *unencodable = enc.unencodable;
    return enc.bytes;
}

EsitoScrittura scriviLista(const QString &path, const QList<QStringList> &records)
{
    EsitoScrittura esito;
    const QByteArray bytes = formatRecords(records, &esito.nonRappresentabili);
    if (!esito.nonRappresentabili.isEmpty())
        return esito;
    esito.scritto = Testo::writeFileAtomically(path, bytes);
    return esito;
}

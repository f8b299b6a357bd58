#include "scrittorelista.h"

#include "testo.h"

QByteArray codificaLista(const QList<QStringList> &righe, QString *nonCodificabili)
{
    QString testo;
    for (const QStringList &riga : righe) {
        QStringList campi;
        for (const QString &c : riga)
            campi.append(c.trimmed());
        testo += campi.join(u',');
        testo += QLatin1String(Testo::fineRiga());
    }
    const Testo::Codificato codificato = Testo::codifica(testo);
    if (nonCodificabili)
        *nonCodificabili = codificato.nonCodificabili;
    return codificato.byte;
}

EsitoScrittura scriviLista(const QString &percorso, const QList<QStringList> &righe)
{
    EsitoScrittura esito;
    const QByteArray byte = codificaLista(righe, &esito.nonRappresentabili);
    if (!esito.nonRappresentabili.isEmpty())
        return esito;
    esito.scritto = Testo::scriviFileAtomico(percorso, byte);
    return esito;
}

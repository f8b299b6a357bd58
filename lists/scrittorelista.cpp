/*
 * Builds the whole list as text in memory and encodes it in one go; the disk is touched only when
 * no character was reported as impossible to encode.
 */
#include "scrittorelista.h"

#include "scritturafile.h"
#include "testo.h"

bool campoVirgolettato(const QString &campo)
{
    return campo.contains(u',') || campo.startsWith(u'"');
}

bool campoRileggibile(const QString &campo)
{
    // For example a,"b would be written as "a,"b" and read back as a, because the reader stops at
    // the second quote.
    return !campo.startsWith(u'"') && !(campo.contains(u',') && campo.contains(u'"'));
}

QByteArray codificaLista(const QList<QStringList> &righe, QString *nonCodificabili)
{
    QString testo;
    for (const QStringList &riga : righe) {
        QStringList campi;
        for (const QString &c : riga) {
            // Trimmed before the quoting test, so that a blank cannot hide a leading quote.
            const QString campo = c.trimmed();
            campi.append(campoVirgolettato(campo) ? u'"' + campo + u'"' : campo);
        }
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

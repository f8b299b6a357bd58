#include "statoapplicazione.h"

#include <utility>

StatoApplicazione::StatoApplicazione(QString programma, QString cartellaDelleImpostazioni)
    : cartellaProgramma(std::move(programma)),
      cartellaImpostazioni(std::move(cartellaDelleImpostazioni)),
      DomandaUscita(QStringLiteral("Vuoi tornare al menù?")), Soggetti(nuovaTabella()),
      Predicati(nuovaTabella()), Espansioni(nuovaTabella())
{
    if (!cartellaImpostazioni.endsWith(u'/'))
        cartellaImpostazioni += u'/';
    ImpostazioniPredefinite(impostazioni, cartellaProgramma);
}

QString StatoApplicazione::percorsoImpostazioni() const
{
    return cartellaImpostazioni + QLatin1String(kFileImpostazioni);
}

QString StatoApplicazione::percorsoAccesso() const
{
    return cartellaImpostazioni + QLatin1String(kFileAccesso);
}

QString StatoApplicazione::percorsoPredefinito(TipoLista tipo) const
{
    return ::percorsoPredefinito(cartellaProgramma, tipo);
}

EsitoCaricamento StatoApplicazione::carica(TipoLista tipo, const QList<Tabella *> &destinazioni,
                                           qint16 *numero)
{
    qint16 &conto = numero ? *numero : NumeroFrasi;
    conto = 0;
    EsitoCaricamento esito =
        CaricaLista(impostazioni.percorso(tipo), percorsoPredefinito(tipo), destinazioni);
    conto = static_cast<qint16>(esito.NumeroFrasi);
    return esito;
}

#include "statoapplicazione.h"

#include <utility>

StatoApplicazione::StatoApplicazione(QString programma, QString cartellaDelleImpostazioni)
    : cartellaProgramma(std::move(programma)),
      cartellaImpostazioni(std::move(cartellaDelleImpostazioni)),
      DomandaUscita(QStringLiteral("Vuoi tornare al menù?"))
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

ListaCaricata StatoApplicazione::carica(TipoLista tipo, const CampiFrase &campi)
{
    return CaricaLista(impostazioni.percorso(tipo), percorsoPredefinito(tipo), campi);
}

/*
 * Switches the settings in use between the guest and the pupils, and builds from them the paths
 * for files and lists. The guest's pair is set aside when a pupil takes over and put back by
 * usaOspite().
 */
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

void StatoApplicazione::usaAlunno(const QUuid &chiave, const QString &nome, const Impostazioni &imp,
                                  const ImpostazioniAccesso &acc)
{
    // From one pupil to another the guest's settings are already set aside; saving again would
    // replace them with the first pupil's.
    if (!alunnoAlLavoro())
        ospite = {impostazioni, accesso};
    alunno = chiave;
    chiLavora = nome;
    impostazioni = imp;
    accesso = acc;
}

void StatoApplicazione::usaOspite(const QString &nome)
{
    // With the guest already at work `ospite` may be unfilled or out of date, so it is not copied
    // back.
    if (alunnoAlLavoro()) {
        impostazioni = ospite.impostazioni;
        accesso = ospite.accesso;
    }
    alunno = QUuid();
    chiLavora = nome;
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

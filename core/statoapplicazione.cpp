#include "statoapplicazione.h"

#include <utility>

Tabella nuovaTabella() { return Tabella(kMassimoFrasi + 1); }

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
    // The records go into the tables field by field, from entry 1.
    static const CampiFrase kCampi = {&Frase::soggetto, &Frase::predicato, &Frase::espansione};
    qint16 &conto = numero ? *numero : NumeroFrasi;
    conto = 0;
    const ListaCaricata lista = CaricaLista(impostazioni.percorso(tipo), percorsoPredefinito(tipo),
                                            kCampi.mid(0, destinazioni.size()));
    for (qsizetype campo = 0; campo < destinazioni.size(); ++campo) {
        Tabella *t = destinazioni.at(campo);
        if (!t)
            continue;
        if (t->size() <= kMassimoFrasi)
            t->resize(kMassimoFrasi + 1);
        for (qsizetype n = 0; n < lista.frasi.size(); ++n)
            (*t)[n + 1] = lista.frasi.at(n).*kCampi.at(campo);
    }
    conto = static_cast<qint16>(lista.frasi.size());
    return lista.esito;
}

/*
 * Turns answers and highlight steps into WAV paths under the program folder and hands them to a
 * player. The system player loads the module's player at most once, at its first sound or in
 * prepara(), then forwards sounds to it, or beeps if it got none.
 */
#include "suoni.h"

#include "core/casuale.h"
#include "core/impostazioni.h"
#include "platform/moduli.h"

#include <QApplication>
#include <utility>

RiproduttoreDiSistema::RiproduttoreDiSistema(QString cartellaProgramma)
    : m_cartellaProgramma(std::move(cartellaProgramma))
{}

RiproduttoreDiSistema::~RiproduttoreDiSistema() = default;

void RiproduttoreDiSistema::prepara()
{
    // The attempt is marked before its outcome is known, so a failed load is not repeated at every
    // sound.
    if (std::exchange(m_provato, true))
        return;
    if (auto *fabbrica =
            Moduli::interfaccia<FabbricaRiproduttore>(m_cartellaProgramma, "lessivo_suoni"))
        m_reale = fabbrica->creaRiproduttore();
}

void RiproduttoreDiSistema::riproduci(const QString &percorso)
{
    prepara();
    if (m_reale)
        m_reale->riproduci(percorso);
    else
        QApplication::beep();
}

Suoni::Suoni(const Impostazioni &impostazioni, Casuale &casuale, const QString &cartellaProgramma,
             RiproduttoreSuoni &riproduttore, RiproduttoreSuoni *passi)
    : m_impostazioni(impostazioni), m_casuale(casuale), m_cartella(cartellaProgramma),
      m_riproduttore(riproduttore), m_passi(passi ? *passi : riproduttore)
{}

void Suoni::SuonoGiusto()
{
    // Returning before the draw means that muted sounds consume no random number.
    if (!m_impostazioni.SuoniAttivi)
        return;
    // The files count from 1: a draw of 2 plays si3.wav.
    const int n = m_casuale.intero(4, Uso::Suono) + 1;
    m_riproduttore.riproduci(m_cartella + QStringLiteral("/suoni/si%1.wav").arg(n));
}

void Suoni::SuonoSbagliato()
{
    if (!m_impostazioni.SuoniAttivi)
        return;
    m_riproduttore.riproduci(m_cartella + QStringLiteral("/suoni/no.wav"));
}

void Suoni::prepara()
{
    if (m_impostazioni.SuoniAttivi)
        m_riproduttore.prepara();
}

void Suoni::SuonoPasso(bool gruppo)
{
    m_passi.riproduci(m_cartella + (gruppo ? QStringLiteral("/suoni/passogruppo.wav")
                                           : QStringLiteral("/suoni/passo.wav")));
}

#include "suoni.h"

#include "core/casuale.h"
#include "core/impostazioni.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

RiproduttoreQt::RiproduttoreQt(QObject *parent) : QObject(parent) {}

void RiproduttoreQt::riproduci(const QString &percorso)
{
    for (QSoundEffect *e : std::as_const(m_effetti))
        if (e->isPlaying())
            e->stop();
    if (!QFileInfo(percorso).isFile()) {
        QApplication::beep();
        return;
    }
    QSoundEffect *effetto = m_effetti.value(percorso);
    if (!effetto) {
        effetto = new QSoundEffect(this);
        effetto->setSource(QUrl::fromLocalFile(percorso));
        m_effetti.insert(percorso, effetto);
    }
    // A sound still loading plays as soon as it is ready; play() never blocks.
    effetto->play();
}

Suoni::Suoni(const Impostazioni &impostazioni, Casuale &casuale, const QString &cartellaProgramma,
             RiproduttoreSuoni &riproduttore)
    : m_impostazioni(impostazioni), m_casuale(casuale), m_cartella(cartellaProgramma),
      m_riproduttore(riproduttore)
{}

void Suoni::SuonoGiusto()
{
    if (!m_impostazioni.SuoniAttivi)
        return;
    const int n = m_casuale.intero(4, Uso::Suono) + 1;
    m_riproduttore.riproduci(m_cartella + QStringLiteral("/suoni/si%1.wav").arg(n));
}

void Suoni::SuonoSbagliato()
{
    if (!m_impostazioni.SuoniAttivi)
        return;
    m_riproduttore.riproduci(m_cartella + QStringLiteral("/suoni/no.wav"));
}

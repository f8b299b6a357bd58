/*
 * Plays each path through its own cached QSoundEffect, and exports the plugin factory that makes
 * such players.
 */
#include "riproduttoreqt.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

RiproduttoreQt::RiproduttoreQt(QObject *parent) : QObject(parent) {}

void RiproduttoreQt::riproduci(const QString &percorso)
{
    // Stopping comes before the file check, so a missing file also cuts the sound in progress.
    for (QSoundEffect *e : std::as_const(m_effetti))
        if (e->isPlaying())
            e->stop();
    if (!QFileInfo(percorso).isFile()) {
        QApplication::beep();
        return;
    }
    QSoundEffect *effetto = m_effetti.value(percorso);
    if (!effetto) {
        // The player, as parent, deletes the effect; the hash holds plain pointers.
        effetto = new QSoundEffect(this);
        effetto->setSource(QUrl::fromLocalFile(percorso));
        m_effetti.insert(percorso, effetto);
    }
    // A sound still loading plays as soon as it is ready; play() never blocks.
    effetto->play();
}

namespace {

class ModuloSuoni : public QObject, public FabbricaRiproduttore
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.lessivo.FabbricaRiproduttore/1")
    Q_INTERFACES(FabbricaRiproduttore)
  public:
    std::unique_ptr<RiproduttoreSuoni> creaRiproduttore() override
    {
        // Made without a parent, so the unique_ptr is the sole owner.
        return std::make_unique<RiproduttoreQt>();
    }
};

} // namespace

#include "riproduttoreqt.moc"

// The voice of the module "lessivo_voce": reading aloud through Qt TextToSpeech, with the speech
// and sound libraries it needs, loaded at the first text.

#include "lettore.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QLocale>
#include <QMediaDevices>
#include <QTextToSpeech>

namespace {

// A ready engine, set to Italian; null when there is none or no audio device to speak on.
std::unique_ptr<QTextToSpeech> creaVoce()
{
    if (QTextToSpeech::availableEngines().isEmpty() || QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    auto voce = std::make_unique<QTextToSpeech>();
    if (voce->state() == QTextToSpeech::Error)
        return nullptr;
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const QList<QLocale> lingue = voce->availableLocales();
    if (lingue.contains(italiano))
        voce->setLocale(italiano);
    else
        for (const QLocale &l : lingue)
            if (l.language() == QLocale::Italian) {
                voce->setLocale(l);
                break;
            }
    return voce;
}

// Speech through the system's engine (speech-dispatcher on Linux). The engine starts at the
// first text, so a run that never reads aloud never wakes the speech service; say() returns at
// once, and what was being spoken is stopped first.
class LettoreSintesi : public Lettore
{
  public:
    void leggi(const QString &testo) override
    {
        if (testo.trimmed().isEmpty())
            return;
        if (!m_provata) {
            m_provata = true;
            m_voce = creaVoce();
        }
        if (!m_voce)
            return;
        if (m_voce->state() == QTextToSpeech::Speaking)
            m_voce->stop();
        m_voce->say(testo);
        m_detto.start();
    }
    bool staLeggendo() const override
    {
        // The engine takes a moment to start speaking: a text just handed on counts as spoken
        // until the engine has had the time to say so.
        if (!m_voce)
            return false;
        return m_voce->state() == QTextToSpeech::Speaking ||
               (m_detto.isValid() && m_detto.elapsed() < kAvvioMs);
    }

  private:
    static constexpr qint64 kAvvioMs = 400;
    QElapsedTimer m_detto;
    bool m_provata = false;
    std::unique_ptr<QTextToSpeech> m_voce;
};

class ModuloVoce : public QObject, public FabbricaVoce
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.lessivo.FabbricaVoce/1")
    Q_INTERFACES(FabbricaVoce)
  public:
    std::unique_ptr<Lettore> creaLettore() override { return std::make_unique<LettoreSintesi>(); }
    bool disponibile() override
    {
        // Asked once per run: starting an engine connects to the speech service.
        static const bool pronta = creaVoce() != nullptr;
        return pronta;
    }
};

} // namespace

#include "lettoresintesi.moc"

#include "lettore.h"

#include "core/impostazioniaccesso.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <utility>

EvidenziataAnnunciata::EvidenziataAnnunciata(const ImpostazioniAccesso &accesso, Lettore *lettore)
    : m_accesso(accesso), m_lettore(lettore)
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &EvidenziataAnnunciata::fuocoCambiato);
}

void EvidenziataAnnunciata::fuocoCambiato(QWidget *, QWidget *ora)
{
    // The focus event of the widget that takes the focus is sent after this signal: the choice
    // is reported once it has gone out.
    QWidget *scelta = m_scelta.data();
    if (QAccessible::isActive() && scelta && ora && ora != scelta &&
        ora->window() == scelta->window())
        QTimer::singleShot(0, this, &EvidenziataAnnunciata::riporta);
}

void EvidenziataAnnunciata::riporta()
{
    QWidget *scelta = m_scelta.data();
    if (!scelta || !scelta->isVisible())
        return;
    QAccessibleEvent ev(scelta, QAccessible::Focus);
    QAccessible::updateAccessibility(&ev);
}

bool EvidenziataAnnunciata::attiva() const { return m_lettore && m_accesso.LetturaAdAltaVoce; }

QString EvidenziataAnnunciata::testoDi(const QWidget *scelta)
{
    if (!scelta)
        return {};
    QString testo = scelta->accessibleName();
    if (testo.isEmpty())
        testo = scelta->property("text").toString();
    return testo.trimmed();
}

void EvidenziataAnnunciata::evidenzia(QWidget *scelta)
{
    const bool dopoFrase = std::exchange(m_fraseInCorso, false);
    const QString fraseTurno = std::exchange(m_fraseTurno, QString());
    const QString testo = testoDi(scelta);
    const bool stessa = scelta == m_scelta && testo == m_testo;
    m_scelta = scelta;
    m_testo = testo;
    if (scelta && !stessa) {
        QAccessibleEvent ev(scelta, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }
    if (!attiva())
        return;
    // A new turn's sentence is read even when its first choice shows the text of the last.
    if (!fraseTurno.isEmpty())
        m_lettore->leggi(unisci(fraseTurno, scelta ? testo : QString()));
    else if (scelta && !stessa && !dopoFrase && !testo.isEmpty())
        m_lettore->leggi(testo);
}

void EvidenziataAnnunciata::annunciaTurno(const QString &frase)
{
    m_fraseTurno = frase.simplified();
}

QString EvidenziataAnnunciata::unisci(const QString &frase, const QString &scelta)
{
    QString testo = frase.trimmed();
    if (scelta.trimmed().isEmpty() || testo.isEmpty())
        return testo.isEmpty() ? scelta.trimmed() : testo;
    static const QString chiusure = QStringLiteral(".!?:;,");
    if (!chiusure.contains(testo.back()))
        testo += u'.';
    return testo + u' ' + scelta.trimmed();
}

void EvidenziataAnnunciata::leggiFrase(const QString &frase)
{
    if (!attiva() || frase.trimmed().isEmpty())
        return;
    m_lettore->leggi(frase.trimmed());
    m_fraseInCorso = true;
}

#ifdef LESSIVO_SINTESI_VOCALE
#include <QAudioDevice>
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
    }

  private:
    bool m_provata = false;
    std::unique_ptr<QTextToSpeech> m_voce;
};

} // namespace

std::unique_ptr<Lettore> creaLettoreDiSistema() { return std::make_unique<LettoreSintesi>(); }

bool letturaDiSistemaDisponibile()
{
    // Asked once per run: starting an engine connects to the speech service.
    static const bool disponibile = creaVoce() != nullptr;
    return disponibile;
}

#else

std::unique_ptr<Lettore> creaLettoreDiSistema() { return std::make_unique<LettoreMuto>(); }

bool letturaDiSistemaDisponibile() { return false; }

#endif

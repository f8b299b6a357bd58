#include "lettore.h"

#include "scansione.h"

#include "core/impostazioniaccesso.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace {

// Every text handed to the system's reader, whether or not a voice speaks it: switched on with
// QT_LOGGING_RULES="lessivo.lettura.info=true", to check what a pupil hears on a machine
// without loudspeakers.
Q_LOGGING_CATEGORY(lcLettura, "lessivo.lettura", QtWarningMsg)

class LettoreRegistrato : public Lettore
{
  public:
    explicit LettoreRegistrato(std::unique_ptr<Lettore> voce) : m_voce(std::move(voce)) {}
    void leggi(const QString &testo) override
    {
        qCInfo(lcLettura, "%s", qUtf8Printable(testo));
        m_voce->leggi(testo);
    }
    bool staLeggendo() const override { return m_voce->staLeggendo(); }

  private:
    std::unique_ptr<Lettore> m_voce;
};

} // namespace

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

void EvidenziataAnnunciata::seguiScansione(Scansione *scansione)
{
    connect(this, &EvidenziataAnnunciata::evidenziata, scansione, &Scansione::evidenziata);
    connect(scansione, &Scansione::fermataGiri, this, [this, scansione] {
        m_primaDellaFermata = m_scelta;
        evidenzia(scansione->segnoFermata());
    });
    connect(scansione, &Scansione::ripresaGiri, this, [this] {
        if (m_primaDellaFermata)
            evidenzia(m_primaDellaFermata);
    });
}

void EvidenziataAnnunciata::evidenzia(QWidget *scelta)
{
    const QString frase = std::exchange(m_fraseInAttesa, QString());
    const QString testo = testoDi(scelta);
    const bool stessa = scelta == m_scelta && testo == m_testo;
    m_scelta = scelta;
    m_testo = testo;
    Q_EMIT evidenziata(scelta, testo);
    if (scelta && !stessa) {
        QAccessibleEvent ev(scelta, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }
    if (!attiva())
        return;
    // A waiting sentence is read even when the choice after it shows the text of the last.
    if (!frase.isEmpty())
        m_lettore->leggi(unisci(frase, scelta ? testo : QString()));
    else if (scelta && !stessa && !testo.isEmpty())
        m_lettore->leggi(testo);
}

void EvidenziataAnnunciata::leggiFrase(const QString &frase)
{
    const QString f = frase.simplified();
    if (!attiva() || f.isEmpty())
        return;
    m_fraseInAttesa = m_fraseInAttesa.isEmpty() ? f : unisci(m_fraseInAttesa, f);
    // Read alone if no highlight follows it before the program waits again.
    QTimer::singleShot(0, this, [this] {
        if (!m_fraseInAttesa.isEmpty() && attiva())
            m_lettore->leggi(std::exchange(m_fraseInAttesa, QString()));
    });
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

#ifdef LESSIVO_SINTESI_VOCALE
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

} // namespace

std::unique_ptr<Lettore> creaLettoreDiSistema()
{
    return std::make_unique<LettoreRegistrato>(std::make_unique<LettoreSintesi>());
}

bool letturaDiSistemaDisponibile()
{
    // Asked once per run: starting an engine connects to the speech service.
    static const bool disponibile = creaVoce() != nullptr;
    return disponibile;
}

#else

std::unique_ptr<Lettore> creaLettoreDiSistema()
{
    return std::make_unique<LettoreRegistrato>(std::make_unique<LettoreMuto>());
}

bool letturaDiSistemaDisponibile() { return false; }

#endif

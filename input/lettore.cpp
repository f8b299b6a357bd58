#include "lettore.h"

#include "evidenziatore.h"
#include "scansione.h"

#include "core/impostazioniaccesso.h"
#include "platform/moduli.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>
#include <QScopedValueRollback>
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
        // The sign is no step of the highlight: no step's sound for it.
        const QScopedValueRollback<bool> segno(m_suSegnoFermata, true);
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
    if (scelta && !stessa) {
        QAccessibleEvent ev(scelta, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
        const auto *cornice = qobject_cast<const Evidenziatore *>(scelta);
        if (!m_suSegnoFermata)
            Q_EMIT passo(cornice && cornice->gruppo());
    }
    if (attiva()) {
        // A waiting sentence is read even when the choice after it shows the text of the last.
        if (!frase.isEmpty())
            m_lettore->leggi(unisci(frase, scelta ? testo : QString()));
        else if (scelta && !stessa && !testo.isEmpty())
            m_lettore->leggi(testo);
    }
    // Told last: what it makes reported (the scan loops' sign) comes after the choice.
    Q_EMIT evidenziata(scelta, testo);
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

namespace {

// Speech through the module "lessivo_voce", loaded at the first text: a run that never reads
// aloud never maps the speech and sound libraries.
class LettoreDiSistema : public Lettore
{
  public:
    explicit LettoreDiSistema(QString cartellaProgramma)
        : m_cartellaProgramma(std::move(cartellaProgramma))
    {}
    void leggi(const QString &testo) override
    {
        if (testo.trimmed().isEmpty())
            return;
        if (!std::exchange(m_provato, true))
            if (auto *fabbrica =
                    Moduli::interfaccia<FabbricaVoce>(m_cartellaProgramma, "lessivo_voce"))
                m_voce = fabbrica->creaLettore();
        if (m_voce)
            m_voce->leggi(testo);
    }
    bool staLeggendo() const override { return m_voce && m_voce->staLeggendo(); }

  private:
    QString m_cartellaProgramma;
    bool m_provato = false;
    std::unique_ptr<Lettore> m_voce;
};

} // namespace

std::unique_ptr<Lettore> creaLettoreDiSistema(const QString &cartellaProgramma)
{
    return std::make_unique<LettoreRegistrato>(
        std::make_unique<LettoreDiSistema>(cartellaProgramma));
}

bool letturaDiSistemaDisponibile(const QString &cartellaProgramma)
{
    auto *fabbrica = Moduli::interfaccia<FabbricaVoce>(cartellaProgramma, "lessivo_voce");
    return fabbrica && fabbrica->disponibile();
}

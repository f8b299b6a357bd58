/*
 * Lets the switches for scanning be recorded: one button for automatic scanning, two for manual. A
 * button reports a new switch through registrato, and the slots put it into the record's Sensori;
 * in the manual pair they also tell the other button to refuse it. mostra goes the other way, from
 * the record to the buttons, then shows just the controls of the mode.
 */
#include "sceltasensori.h"

#include "core/impostazioniaccesso.h"
#include "platform/schermo.h"
#include "pulsantesensore.h"

#include <QLabel>

namespace {

QLabel *didascalia(const QString &testo, const QString &nome, int y, QWidget *superficie)
{
    auto *l = new QLabel(testo, superficie);
    l->setObjectName(nome);
    l->setFont(Schermo::carattere("Arial", 12));
    l->setGeometry(480, y, 300, 23);
    return l;
}

// Takes its text and place from the caption, which must already have its geometry: a caption at 90
// puts the button at 113, ending at 148, clear of the next caption at 153.
PulsanteSensore *pulsante(QLabel *didascalia, const QString &nome, QWidget *superficie)
{
    auto *p = new PulsanteSensore(didascalia->text(), superficie);
    p->setObjectName(nome);
    p->setFont(Schermo::carattere("Arial", 12));
    p->setGeometry(480, didascalia->y() + 23, 300, 35);
    return p;
}

} // namespace

// Each button is built from its caption, so the class must declare the caption first: members are
// initialised in the order of declaration. The automatic and the "avanza" captions share height
// 90, as their modes are never shown together.
SceltaSensori::SceltaSensori(ImpostazioniAccesso &accesso, QWidget *superficie)
    : QObject(superficie), m_acc(accesso),
      m_didascaliaAutomatico(didascalia(QStringLiteral("Tasto del sensore"),
                                        QStringLiteral("TastoSensoreTesto"), 90, superficie)),
      m_automatico(pulsante(m_didascaliaAutomatico, QStringLiteral("TastoSensore"), superficie)),
      m_didascaliaAvanza(
          didascalia(QStringLiteral("avanza"), QStringLiteral("TastoAvanzaTesto"), 90, superficie)),
      m_avanza(pulsante(m_didascaliaAvanza, QStringLiteral("TastoAvanza"), superficie)),
      m_didascaliaScegli(didascalia(QStringLiteral("scegli"), QStringLiteral("TastoScegliTesto"),
                                    153, superficie)),
      m_scegli(pulsante(m_didascaliaScegli, QStringLiteral("TastoScegli"), superficie))
{
    // The slots refer to the record's own Sensori, not to a copy, so the record must outlive this
    // object.
    SensoriScansione &sensori = m_acc.Sensori;
    connect(m_automatico, &PulsanteSensore::registrato, this,
            [&sensori](const Sensore &s) { sensori.automatico = s; });
    // One switch cannot both move and select: each of the two refuses the other's.
    connect(m_avanza, &PulsanteSensore::registrato, this, [this, &sensori](const Sensore &s) {
        sensori.avanza = s;
        m_scegli->escludi(s, QStringLiteral("avanza"));
    });
    connect(m_scegli, &PulsanteSensore::registrato, this, [this, &sensori](const Sensore &s) {
        sensori.scegli = s;
        m_avanza->escludi(s, QStringLiteral("scegli"));
    });
}

void SceltaSensori::mostra(ModoInput modo)
{
    const SensoriScansione &sensori = m_acc.Sensori;
    m_automatico->mostra(sensori.automatico);
    m_avanza->mostra(sensori.avanza);
    m_scegli->mostra(sensori.scegli);
    // Switches that come from the record set off no slot here, so the mutual refusal is set up
    // again at each showing, crosswise: each button gets the switch of the other.
    m_avanza->escludi(sensori.scegli, QStringLiteral("scegli"));
    m_scegli->escludi(sensori.avanza, QStringLiteral("avanza"));
    // In the modes without scanning both flags are false and all six controls are hidden.
    const bool automatica = modo == ModoScansioneAutomatica;
    const bool manuale = modo == ModoScansioneManuale;
    m_didascaliaAutomatico->setVisible(automatica);
    m_automatico->setVisible(automatica);
    // The casts give the list a single element type, which labels and buttons do not share by
    // themselves.
    for (QWidget *w :
         {static_cast<QWidget *>(m_didascaliaAvanza), static_cast<QWidget *>(m_avanza),
          static_cast<QWidget *>(m_didascaliaScegli), static_cast<QWidget *>(m_scegli)})
        w->setVisible(manuale);
}

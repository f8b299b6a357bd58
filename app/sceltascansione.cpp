/*
 * Binds a check box to UscitaDalGruppo, and one list to two fields together, GiriScansione and
 * ScansioneTenendo. The constructor wires changes into the record; mostra shows the record for a
 * mode. The group scanning box is handed in and only read and listened to here.
 */
#include "sceltascansione.h"

#include "core/impostazioniaccesso.h"
#include "platform/schermo.h"

#include <QCheckBox>
#include <QComboBox>

// The list holds one item for never stopping, one for each number of passes and one for holding,
// so the last index is the maximum plus one: 5 passes give 6. If the two constants drift apart,
// the build stops here.
static_assert(SceltaScansione::kVoceTenendo == ImpostazioniAccesso::kMassimoGiri + 1);

SceltaScansione::SceltaScansione(ImpostazioniAccesso &accesso, QCheckBox *gruppi,
                                 QWidget *superficie)
    : QObject(superficie), m_acc(accesso), m_gruppi(gruppi),
      m_uscita(new QCheckBox(QStringLiteral("Uscita dal gruppo"), superficie)),
      m_scorrimento(new QComboBox(superficie))
{
    m_uscita->setObjectName(QStringLiteral("UscitaDalGruppo"));
    m_uscita->setFont(Schermo::carattere("Arial", 11));
    m_uscita->setGeometry(400, 331, 170, 23);
    connect(m_uscita, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.UscitaDalGruppo = ticked; });
    // The way out belongs to group scanning: it is offered while that is ticked.
    connect(m_gruppi, &QCheckBox::toggled, m_uscita, &QWidget::setEnabled);

    m_scorrimento->setObjectName(QStringLiteral("GiriScansione"));
    m_scorrimento->setAccessibleName(QStringLiteral("Come va avanti la scansione"));
    m_scorrimento->setFont(Schermo::carattere("Arial", 11));
    m_scorrimento->setGeometry(548, 183, 244, 26);
    m_scorrimento->addItem(QStringLiteral("Non si ferma mai"));
    m_scorrimento->addItem(QStringLiteral("Si ferma dopo 1 giro"));
    for (int giri = 2; giri <= ImpostazioniAccesso::kMassimoGiri; ++giri)
        m_scorrimento->addItem(QStringLiteral("Si ferma dopo %1 giri").arg(giri));
    m_scorrimento->addItem(QStringLiteral("Avanza tenendo premuto"));
    // Connected after the items are in: the first item added to an empty list becomes the current
    // one, and that change would otherwise overwrite the record.
    connect(m_scorrimento, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0)
            return;
        // Both fields are written at each choice, so one never contradicts the other: item 3
        // stores false and 3, item 6 stores true and 0.
        m_acc.ScansioneTenendo = i == kVoceTenendo;
        m_acc.GiriScansione = qint16(i == kVoceTenendo ? 0 : i);
    });
}

void SceltaScansione::mostra(ModoInput modo)
{
    const bool scansione = modo == ModoScansioneManuale || modo == ModoScansioneAutomatica;
    m_uscita->setVisible(scansione);
    m_uscita->setChecked(m_acc.UscitaDalGruppo);
    // The connection to the group box acts only when its tick changes; this sets the state for a
    // tick that has not moved.
    m_uscita->setEnabled(m_gruppi->isChecked());
    m_scorrimento->setVisible(modo == ModoScansioneAutomatica);
    // Shown without changing the record: a file with both keeps both until the teacher chooses.
    const QSignalBlocker blocco(m_scorrimento);
    // Holding wins when the record has both: with 3 passes and holding set, item 6 is shown.
    m_scorrimento->setCurrentIndex(m_acc.ScansioneTenendo ? kVoceTenendo : m_acc.GiriScansione);
}

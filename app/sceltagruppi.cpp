/*
 * Ties one check box to ScansioneAGruppi: the constructor sends ticks into the record, and mostra
 * brings the record back into the box.
 */
#include "sceltagruppi.h"

#include "core/impostazioniaccesso.h"
#include "platform/schermo.h"

#include <QCheckBox>

SceltaGruppi::SceltaGruppi(ImpostazioniAccesso &accesso, QWidget *superficie)
    : QObject(superficie), m_acc(accesso),
      m_casella(new QCheckBox(QStringLiteral("Scansione a gruppi"), superficie))
{
    m_casella->setObjectName(QStringLiteral("ScansioneAGruppi"));
    m_casella->setFont(Schermo::carattere("Arial", 14.25));
    m_casella->setGeometry(400, 295, 210, 35);
    connect(m_casella, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.ScansioneAGruppi = ticked; });
}

void SceltaGruppi::mostra(ModoInput modo)
{
    m_casella->setVisible(modo == ModoScansioneManuale || modo == ModoScansioneAutomatica);
    // If this changes the tick, toggled writes back the value just read, so the record stays the
    // same.
    m_casella->setChecked(m_acc.ScansioneAGruppi);
}

#include "sceltagruppi.h"

#include "core/statoapplicazione.h"
#include "platform/schermo.h"

#include <QCheckBox>

SceltaGruppi::SceltaGruppi(StatoApplicazione &stato, QWidget *superficie)
    : QObject(superficie), m_stato(stato),
      m_casella(new QCheckBox(QStringLiteral("Scansione a gruppi"), superficie))
{
    m_casella->setObjectName(QStringLiteral("ScansioneAGruppi"));
    m_casella->setFont(Schermo::carattere("Arial", 14.25));
    m_casella->setGeometry(400, 295, 360, 35);
    connect(m_casella, &QCheckBox::clicked, this,
            [this](bool ticked) { m_stato.accesso.ScansioneAGruppi = ticked; });
}

void SceltaGruppi::mostra()
{
    const ModoInput modo = m_stato.impostazioni.modalita();
    m_casella->setVisible(modo == ModoScansioneManuale || modo == ModoScansioneAutomatica);
    m_casella->setChecked(m_stato.accesso.ScansioneAGruppi);
}

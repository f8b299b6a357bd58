#include "sceltatocco.h"

#include "core/statoapplicazione.h"
#include "platform/schermo.h"

#include <QCheckBox>

SceltaTocco::SceltaTocco(StatoApplicazione &stato, QWidget *superficie)
    : QObject(superficie), m_stato(stato),
      m_casella(new QCheckBox(QStringLiteral("Schermo tattile o lavagna interattiva"), superficie))
{
    m_casella->setObjectName(QStringLiteral("SchermoTattile"));
    m_casella->setFont(Schermo::carattere("Arial", 14.25));
    m_casella->setGeometry(60, 465, 480, 35);
    connect(m_casella, &QCheckBox::clicked, this,
            [this](bool ticked) { m_stato.accesso.SchermoTattile = ticked; });
}

void SceltaTocco::mostra()
{
    m_casella->setVisible(m_stato.impostazioni.modalita() == ModoMouse);
    m_casella->setChecked(m_stato.accesso.SchermoTattile);
}

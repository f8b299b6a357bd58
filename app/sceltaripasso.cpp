#include "sceltaripasso.h"

#include "core/impostazioniaccesso.h"
#include "platform/essresizer.h"
#include "platform/schermo.h"

#include <QCheckBox>

SceltaRipasso::SceltaRipasso(ImpostazioniAccesso &accesso, QWidget *superficie)
    : QObject(superficie), m_acc(accesso),
      m_casella(new QCheckBox(QStringLiteral("Ripasso delle frasi sbagliate"), superficie))
{
    m_casella->setObjectName(QStringLiteral("RipassoFrasiSbagliate"));
    m_casella->setFont(Schermo::carattere("Arial", 14.25));
    connect(m_casella, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.RipassoFrasiSbagliate = ticked; });
}

void SceltaRipasso::mostra(ModoInput modo)
{
    // Below the pointer's check box in mouse mode, below the switches in the scanning modes,
    // under the pupil's name with the arrow keys.
    int y = 90;
    switch (modo) {
    case ModoMouse:
        y = 140;
        break;
    case ModoScansioneManuale:
        y = 228;
        break;
    case ModoScansioneAutomatica:
        y = 148;
        break;
    default:
        break;
    }
    const QRect progetto(480, y, 300, 35);
    // Once the screen is scaled, the resizer places it.
    auto *resizer =
        m_casella->parentWidget()->findChild<EssResizer *>(QString(), Qt::FindDirectChildrenOnly);
    if (resizer && !resizer->progettoDi(m_casella).isNull())
        resizer->spostaProgetto(m_casella, progetto);
    else
        m_casella->setGeometry(progetto);
    m_casella->setChecked(m_acc.RipassoFrasiSbagliate);
}

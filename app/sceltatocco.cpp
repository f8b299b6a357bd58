/*
 * Keeps one check box and the touch-screen flag of the access record in step: toggling writes the
 * flag, mostra reads it back.
 */
#include "sceltatocco.h"

#include "core/impostazioniaccesso.h"
#include "platform/schermo.h"

#include <QCheckBox>

SceltaTocco::SceltaTocco(ImpostazioniAccesso &accesso, QWidget *superficie)
    : QObject(superficie), m_acc(accesso),
      m_casella(new QCheckBox(QStringLiteral("Schermo tattile o lavagna interattiva"), superficie))
{
    m_casella->setObjectName(QStringLiteral("SchermoTattile"));
    m_casella->setFont(Schermo::carattere("Arial", 14.25));
    m_casella->setGeometry(60, 465, 480, 35);
    connect(m_casella, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.SchermoTattile = ticked; });
}

void SceltaTocco::mostra(ModoInput modo)
{
    m_casella->setVisible(modo == ModoMouse);
    // This emits toggled only when the state changes, and the handler then writes back the value
    // just read, so showing the choice leaves the record as it was.
    m_casella->setChecked(m_acc.SchermoTattile);
}

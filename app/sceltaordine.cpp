#include "sceltaordine.h"

#include "core/impostazioniaccesso.h"
#include "platform/essresizer.h"
#include "platform/schermo.h"

#include <QCheckBox>

namespace {
// Moves `w` to its design place `progetto`; once the screen is scaled, the resizer places it.
void colloca(QWidget *w, const QRect &progetto)
{
    auto *resizer =
        w->parentWidget()->findChild<EssResizer *>(QString(), Qt::FindDirectChildrenOnly);
    if (resizer && !resizer->progettoDi(w).isNull())
        resizer->spostaProgetto(w, progetto);
    else
        w->setGeometry(progetto);
}
} // namespace

SceltaOrdine::SceltaOrdine(ImpostazioniAccesso &accesso, bool lettura, QWidget *superficie)
    : QObject(superficie), m_acc(accesso), m_lettura(lettura),
      m_togli(new QCheckBox(QStringLiteral("Togli l'ultima parola"), superficie)),
      m_rileggi(new QCheckBox(QStringLiteral("rileggi dopo un errore"), superficie))
{
    m_togli->setObjectName(QStringLiteral("TogliUltimaParola"));
    m_togli->setFont(Schermo::carattere("Arial", 12));
    m_togli->setGeometry(480, 185, 310, 32);
    connect(m_togli, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.TogliUltimaParola = ticked; });
    // Beside "Lettura ad alta voce", in the place of the note that this computer cannot speak.
    m_rileggi->setObjectName(QStringLiteral("RileggiDopoErrore"));
    m_rileggi->setFont(Schermo::carattere("Arial", 12));
    m_rileggi->setGeometry(345, 520, 225, 35);
    connect(m_rileggi, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.RileggiDopoErrore = ticked; });
}

void SceltaOrdine::mostra(ModoInput modo)
{
    // Under the review boxes' choice in the column right of the modes; in manual scanning,
    // whose switches fill that column, under the pause after a selection.
    QRect progetto(480, 185, 310, 32);
    switch (modo) {
    case ModoFrecce:
        progetto.moveTop(135);
        break;
    case ModoScansioneManuale:
        progetto = QRect(60, 478, 480, 32);
        break;
    case ModoScansioneAutomatica:
        // Beside "Scansione a gruppi", the column right of the modes being full.
        progetto = QRect(615, 297, 175, 30);
        break;
    default:
        break;
    }
    colloca(m_togli, progetto);
    m_togli->setChecked(m_acc.TogliUltimaParola);
    m_rileggi->setVisible(modo != ModoMouse && m_lettura);
    m_rileggi->setChecked(m_acc.RileggiDopoErrore);
}

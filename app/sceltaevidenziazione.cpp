#include "sceltaevidenziazione.h"

#include "core/impostazioniaccesso.h"
#include "platform/essresizer.h"
#include "platform/schermo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

SceltaEvidenziazione::SceltaEvidenziazione(ImpostazioniAccesso &accesso, QWidget *superficie)
    : QObject(superficie), m_acc(accesso), m_spessore(new QComboBox(superficie)),
      m_tinta(new QCheckBox(QStringLiteral("sfondo colorato"), superficie)),
      m_suono(new QCheckBox(QStringLiteral("un suono a ogni passo"), superficie))
{
    // Each choice names itself whole: a screen reader reads it without a caption.
    m_spessore->setObjectName(QStringLiteral("SpessoreEvidenziazione"));
    m_spessore->setAccessibleName(QStringLiteral("Spessore dell'evidenziazione"));
    m_spessore->setFont(Schermo::carattere("Arial", 12));
    m_spessore->addItems({QStringLiteral("cornice sottile"),
                          QStringLiteral("cornice spessa"),
                          QStringLiteral("cornice molto spessa")});
    // Under the highlight's colour, in every mode with a highlight.
    m_spessore->setGeometry(60, 314, 196, 26);
    connect(m_spessore, &QComboBox::currentIndexChanged, this,
            [this](int indice) { m_acc.SpessoreEvidenziazione = qint16(indice); });

    m_suono->setObjectName(QStringLiteral("SuonoPasso"));
    m_suono->setFont(Schermo::carattere("Arial", 12));
    connect(m_suono, &QCheckBox::toggled, this, [this](bool ticked) { m_acc.SuonoPasso = ticked; });

    // Beside the thickness, under the colour that it fills the group with.
    m_tinta->setObjectName(QStringLiteral("TintaGruppo"));
    m_tinta->setAccessibleName(QStringLiteral("sfondo colorato del gruppo"));
    m_tinta->setFont(Schermo::carattere("Arial", 12));
    m_tinta->setGeometry(264, 314, 134, 26);
    connect(m_tinta, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.TintaGruppo = ticked; });
}

void SceltaEvidenziazione::mostra(ModoInput modo)
{
    // The sound where the mode leaves room: under the modes, or in automatic scanning, whose
    // pace stands there, in the column beside the pace.
    const bool automatica = modo == ModoScansioneAutomatica;
    posiziona(m_suono, automatica ? QRect(548, 264, 244, 26) : QRect(60, 222, 300, 28));
    const bool scansione = modo == ModoScansioneManuale || automatica;
    m_spessore->setVisible(modo != ModoMouse);
    m_suono->setVisible(modo != ModoMouse);
    m_tinta->setVisible(scansione);
    {
        const QSignalBlocker blocco(m_spessore);
        m_spessore->setCurrentIndex(m_acc.livelloSpessore());
    }
    m_suono->setChecked(m_acc.SuonoPasso);
    m_tinta->setChecked(m_acc.TintaGruppo);
}

void SceltaEvidenziazione::posiziona(QWidget *w, const QRect &progetto)
{
    // Once the screen is scaled, the resizer places it.
    auto *resizer =
        w->parentWidget()->findChild<EssResizer *>(QString(), Qt::FindDirectChildrenOnly);
    if (resizer && !resizer->progettoDi(w).isNull())
        resizer->spostaProgetto(w, progetto);
    else
        w->setGeometry(progetto);
}

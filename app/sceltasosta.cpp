/*
 * Builds the check box, caption and scroll bar for dwell selection and ties them to the access
 * record both ways. The two handlers carry the user's changes into the record, and mostra carries
 * the record back to the controls. The record is held by reference, so it must outlive this
 * object, which is a child of `superficie`.
 */
#include "sceltasosta.h"

#include "core/impostazioniaccesso.h"
#include "platform/schermo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

SceltaSosta::SceltaSosta(ImpostazioniAccesso &accesso, QWidget *superficie)
    : QObject(superficie), m_acc(accesso),
      m_casella(new QCheckBox(QStringLiteral("Selezione con sosta del puntatore"), superficie)),
      m_testo(new QLabel(superficie)), m_barra(new QScrollBar(Qt::Horizontal, superficie))
{
    m_casella->setObjectName(QStringLiteral("SelezioneConSosta"));
    m_casella->setFont(Schermo::carattere("Arial", 14.25));
    m_casella->setGeometry(60, 355, 480, 35);
    m_testo->setObjectName(QStringLiteral("TempoSostaTesto"));
    m_testo->setFont(Schermo::carattere("Arial", 12));
    m_testo->setGeometry(60, 400, 480, 25);
    m_barra->setObjectName(QStringLiteral("TempoSosta"));
    m_barra->setAccessibleName(QStringLiteral("Tempo di sosta"));
    // A new scroll bar stands at 0, so a minimum above 0 moves its value here. The handlers are
    // connected further down, which keeps that move out of the record.
    m_barra->setRange(ImpostazioniAccesso::kMinimaSosta, ImpostazioniAccesso::kMassimaSosta);
    m_barra->setSingleStep(1);
    m_barra->setPageStep(5);
    m_barra->setGeometry(60, 425, 480, 21);

    connect(m_casella, &QCheckBox::toggled, this, [this](bool ticked) {
        m_acc.SelezioneConSosta = ticked;
        m_barra->setEnabled(ticked);
    });
    connect(m_barra, &QScrollBar::valueChanged, this, [this](int v) {
        m_acc.TempoSosta = qint16(v);
        m_testo->setText(testoTempo(qint16(v)));
    });
}

QString SceltaSosta::testoTempo(qint16 decimi)
{
    // Tenths of a second: 15 gives 1.5, with the default locale's decimal sign.
    return QStringLiteral("Tempo di sosta: ") + QLocale().toString(decimi / 10.0, 'f', 1) +
           QStringLiteral(" secondi");
}

void SceltaSosta::mostra(ModoInput modo)
{
    const ImpostazioniAccesso &acc = m_acc;
    const bool mouse = modo == ModoMouse;
    for (QWidget *w : {static_cast<QWidget *>(m_casella), static_cast<QWidget *>(m_testo),
                       static_cast<QWidget *>(m_barra)})
        w->setVisible(mouse);
    m_casella->setChecked(acc.SelezioneConSosta);
    // The time is kept while the choice is off, for when it is turned on again.
    m_barra->setEnabled(acc.SelezioneConSosta);
    // setValue clamps a stored time that lies outside the range. With signals blocked the clamped
    // value does not reach the record, so the caption is set by hand, from the bar, and the two
    // agree.
    const QSignalBlocker blocco(m_barra);
    m_barra->setValue(acc.TempoSosta);
    m_testo->setText(testoTempo(qint16(m_barra->value())));
}

#include "pulsanteparola.h"

#include "platform/colori.h"
#include "platform/etichettaadattata.h"

#include <QEvent>

namespace {
// Inside the border the style draws, a highlighted one included.
constexpr int kMargine = 6;
constexpr qreal kPuntiProgetto = 14.25;
} // namespace

PulsanteParola::PulsanteParola(int indice, QWidget *parent)
    : QPushButton(parent), m_indice(indice), m_testo(new EtichettaAdattata(this))
{
    setObjectName(QStringLiteral("BtParole_%1").arg(indice));
    // The label takes the button's font, which the resizer scales, and lets clicks through.
    m_testo->setObjectName(QStringLiteral("testo"));
    m_testo->setPuntiProgetto(kPuntiProgetto);
    m_testo->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_testo->setGeometry(rect().adjusted(kMargine, kMargine, -kMargine, -kMargine));
}

void PulsanteParola::setDidascalia(const QString &parola)
{
    if (m_testo->text() != parola)
        m_testo->setText(parola);
}

QString PulsanteParola::didascalia() const { return m_testo->text(); }

void PulsanteParola::setColoreTesto(const QColor &c) { Colori::testo(m_testo, c); }

void PulsanteParola::resizeEvent(QResizeEvent *e)
{
    QPushButton::resizeEvent(e);
    m_testo->setGeometry(rect().adjusted(kMargine, kMargine, -kMargine, -kMargine));
}

void PulsanteParola::changeEvent(QEvent *e)
{
    QPushButton::changeEvent(e);
    // Given by hand: under the button's style sheet the label would not inherit it, and a new
    // sheet (the highlight coming or going) would leave it in the application's font.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_testo->setFont(font());
}

/*
 * Builds a start window in a fixed 800 by 600 layout and paints its background by hand. The
 * constructor places the children, then hands the window to the resizer; a click on the button
 * leaves as `richiestoMenu`, so whoever listens decides what opens. `coloreGradiente` gives by
 * arithmetic the colour that `paintEvent` leaves on a row, so the two must change together.
 */
#include "formavvio.h"

#include "etichettatesto.h"
#include "input/sostapuntatore.h"
#include "platform/essresizer.h"
#include "platform/etichettaimmagine.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QPainter>
#include <QPushButton>

namespace {
const QSize kProgetto(800, 600);
const QColor kBlu(0x00, 0x00, 0x80);
} // namespace

FormAvvio::FormAvvio()
{
    setObjectName(QStringLiteral("FormAvvio"));
    setWindowTitle(QStringLiteral("Lessivo"));
    resize(kProgetto);

    QLabel *titolo = etichettaTesto(QStringLiteral("Lessivo"),
                                    Schermo::carattere("Comic Sans MS", 60, true), this);
    titolo->setAlignment(Qt::AlignCenter);
    // A copy of the title's palette with only the text colour changed; the date label takes it
    // too.
    QPalette p = titolo->palette();
    p.setColor(QPalette::WindowText, kBlu);
    titolo->setPalette(p);
    titolo->setGeometry(0, 40, 800, 160);

    // Drawn at the size the screen gives it.
    auto *figura = new EtichettaImmagine(QStringLiteral("avvio"), this);
    figura->setAccessibleName(QStringLiteral("figura"));
    figura->setGeometry(40, 400, 150, 150);

    auto *avvio = new QPushButton(QStringLiteral("Avvio"), this);
    avvio->setObjectName(QStringLiteral("BottoneAvvio"));
    avvio->setIcon(Immagini::icona(QStringLiteral("icona")));
    avvio->setIconSize(QSize(40, 40));
    avvio->setFont(Schermo::carattere("Comic Sans MS", 18, true));
    avvio->setCursor(Immagini::cursore(Immagini::Puntatore::Icona));
    avvio->setGeometry(300, 470, 200, 80);
    avvio->setDefault(true);
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::richiestoMenu);

    QLabel *etichettaData = etichettaTesto(QStringLiteral("03 gennaio 2006"),
                                           Schermo::carattere("Comic Sans MS", 14.25, true), this);
    etichettaData->setAlignment(Qt::AlignCenter);
    etichettaData->setPalette(p);
    etichettaData->setGeometry(530, 490, 250, 50);

    // Comes after every `setGeometry` above, when the children stand at their design places.
    auto *resizer = new EssResizer(this, kProgetto);
    resizer->registraProgetto();
    // With the focus here, Space presses the button without a mouse.
    avvio->setFocus();
}

// Only the first call counts: later ones keep the existing object, with its first duration and
// colour.
void FormAvvio::impostaSosta(int durataMs, const QColor &colore)
{
    if (!m_sosta)
        m_sosta = new SostaPuntatore(this, durataMs, colore);
}

// With h = 100, bands 0, 1 and 2 all start at row 0, so y = 0 gives band 255 / 100 = 2 and blue
// 253. A height of zero gives white.
QColor FormAvvio::coloreGradiente(int y, int h)
{
    // The last of the bands painted over the row y (on a short screen several share a row).
    const int banda = h > 0 ? qBound(0, int((qint64(y + 1) * 256 - 1) / h), 255) : 0;
    return QColor(255, 255, 255 - banda);
}

void FormAvvio::paintEvent(QPaintEvent *)
{
    // 256 bands from white at the top to yellow at the bottom, blue falling one step a band.
    QPainter painter(this);
    const int h = height();
    for (int i = 0; i < 256; ++i) {
        // Each band ends where the next starts, so no row is left bare: with h = 600, band 0
        // covers rows 0 and 1, and band 255 rows 597 to 599.
        const int y0 = int(qint64(i) * h / 256);
        const int y1 = int(qint64(i + 1) * h / 256);
        // Below 256 rows some bands come out empty; they still paint one row, which a later band
        // may cover.
        painter.fillRect(QRect(0, y0, width(), std::max(1, y1 - y0)), QColor(255, 255, 255 - i));
    }
}

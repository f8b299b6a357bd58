/*
 * Builds the splash and about screens, words the about box and hands documents to the desktop.
 * Both screens place their children by hand in an 800 by 600 frame, then start an EssResizer
 * created with that same size. Their buttons leave through Navigatore::mostraMenu(), passing the
 * screen itself as the one to be replaced. The about screen and the about box take their credits
 * from Autore, so a change there reaches both.
 */
#include "informazioni.h"

#include "navigatore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace Autore
{
QString nome()
{
    return QStringLiteral("Gruppo Lessivo");
}
QString sito()
{
    return QStringLiteral("www.lessivo.it");
}
QString posta()
{
    return QStringLiteral("info@lessivo.it");
}
} // namespace Autore

namespace
{
// The frame all the setGeometry() numbers below are written for; changing it means placing every
// child again.
const QSize kProgetto(800, 600);
const QColor kBlu(0x00, 0x00, 0x80);
const QColor kSfondoInfo(0xFF, 0xFF, 0xC0);

QLabel *etichetta(const QString &testo, const QFont &font, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setFont(font);
    // An empty label still gets a name for assistive tools, as the second credits label of
    // FormInfo does.
    l->setAccessibleName(testo.isEmpty() ? QStringLiteral("vuoto") : testo);
    return l;
}
} // namespace

// The navigator is kept by reference and used at the click, so it must outlive the screen.
FormAvvio::FormAvvio(Navigatore &navigatore) : m_navigatore(navigatore)
{
    setObjectName(QStringLiteral("FormAvvio"));
    setWindowTitle(QStringLiteral("Lessivo"));
    setAccessibleName(QStringLiteral("Lessivo"));
    resize(kProgetto);

    QLabel *titolo =
        etichetta(QStringLiteral("Lessivo"), Schermo::carattere("Comic Sans MS", 60, true), this);
    titolo->setAlignment(Qt::AlignCenter);
    // The title's palette, with its text turned blue, is kept in p and given to the date label as
    // well.
    QPalette p = titolo->palette();
    p.setColor(QPalette::WindowText, kBlu);
    titolo->setPalette(p);
    titolo->setGeometry(0, 40, 800, 160);

    auto *figura = new QLabel(this);
    figura->setAccessibleName(QStringLiteral("figura"));
    figura->setPixmap(Immagini::immagine(QStringLiteral("avvio"), {400, 400}));
    // The picture follows the label's size, so the 400 by 400 image fills 150 by 150 here and any
    // size the label takes later.
    figura->setScaledContents(true);
    figura->setGeometry(40, 400, 150, 150);

    auto *avvio = new QPushButton(QStringLiteral("Avvio"), this);
    avvio->setObjectName(QStringLiteral("BottoneAvvio"));
    avvio->setAccessibleName(QStringLiteral("Avvio"));
    avvio->setIcon(Immagini::icona(QStringLiteral("icona")));
    avvio->setIconSize(QSize(40, 40));
    avvio->setFont(Schermo::carattere("Comic Sans MS", 18, true));
    avvio->setCursor(Immagini::cursore(Immagini::Puntatore::Icona));
    avvio->setGeometry(300, 470, 200, 80);
    avvio->setDefault(true);
    connect(avvio, &QPushButton::clicked, this, [this] { m_navigatore.mostraMenu(this); });

    // A fixed text, not the current day.
    QLabel *data = etichetta(QStringLiteral("03 gennaio 2006"),
                             Schermo::carattere("Comic Sans MS", 14.25, true), this);
    data->setAlignment(Qt::AlignCenter);
    data->setPalette(p);
    data->setGeometry(530, 490, 250, 50);

    // Created once all the children exist and have their design geometry.
    auto *resizer = new EssResizer(this, kProgetto);
    resizer->avvia();
    avvio->setFocus();
}

// Gives the colour paintEvent() leaves on a row, so the two must change together. On a height of
// 100, row 0 gets bands 0, 1 and 2; (1 * 256 - 1) / 100 = 2 picks the last, with blue 253. On a
// height of 600, the bottom row 599 gives band 255 and blue 0. A height of zero or less gives
// white.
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
        // Both edges come from the same formula, so each band starts where the one before ends and
        // rounding leaves no gap. The 64-bit product can't overflow.
        const int y0 = int(qint64(i) * h / 256);
        const int y1 = int(qint64(i + 1) * h / 256);
        // Under 256 pixels some bands have no height; the minimum of one pixel still paints them,
        // and the later band covers the earlier. coloreGradiente() counts on this upward order.
        painter.fillRect(QRect(0, y0, width(), std::max(1, y1 - y0)), QColor(255, 255, 255 - i));
    }
}

FormInfo::FormInfo(Navigatore &navigatore)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("Informazioni su Lessivo"));
    setAccessibleName(QStringLiteral("Informazioni su Lessivo"));
    Colori::sfondo(this, kSfondoInfo);
    resize(kProgetto);
    const QString crlf = QStringLiteral("\r\n");
    const QFont verdana = Schermo::carattere("Verdana", 12, false);

    QLabel *crediti = etichetta(QStringLiteral("Software di") + crlf + u' ' + Autore::nome() +
                                    QStringLiteral(" - ") + Autore::sito() + QStringLiteral(" - ") +
                                    Autore::posta() + crlf,
                                verdana, this);
    crediti->setGeometry(30, 30, 520, 120);
    crediti->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stays empty, but takes the background colour with the other two labels.
    QLabel *seconda = etichetta(QString(), verdana, this);
    seconda->setGeometry(560, 30, 210, 120);
    QLabel *termini = etichetta(
        QStringLiteral("Il programma può essere copiato, distribuito e usato liberamente.") + crlf +
            QStringLiteral("Non ne è permesso alcun uso a scopo di lucro, né la vendita.") + crlf +
            QStringLiteral("È permesso cambiare tutti i file di dati esterni (le liste di frasi)."),
        verdana, this);
    termini->setWordWrap(true);
    termini->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    termini->setGeometry(30, 330, 520, 200);
    for (QLabel *l : {crediti, seconda, termini})
        Colori::sfondo(l, kSfondoInfo);

    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setAccessibleName(QStringLiteral("Chiudi"));
    chiudi->setFont(Schermo::carattere("Arial", 14.25, false));
    chiudi->setGeometry(600, 470, 160, 60);
    // The lambda holds a reference to the caller's navigator, which must outlive this screen; with
    // the screen as context, the connection ends when it is destroyed.
    connect(chiudi, &QPushButton::clicked, this,
            [this, &navigatore] { navigatore.mostraMenu(this); });

    auto *resizer = new EssResizer(this, kProgetto);
    resizer->avvia();
}

void FormInfo::showEvent(QShowEvent *e)
{
    // Fills the whole primary screen each time a show event comes, before the base class handles
    // it. With no screen the size is left as it was.
    if (QScreen *s = QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
    QWidget::showEvent(e);
}

QString testoAbout()
{
    const QString crlf = QStringLiteral("\r\n");
    return Autore::nome() + QStringLiteral("  ") + crlf +
           QStringLiteral(" ----------------------- ") + crlf + Autore::sito() + crlf +
           QStringLiteral("mail: ") + Autore::posta();
}

void mostraAbout(QWidget *parent)
{
    // Modal: the call returns only when the box is closed, while events go on being handled.
    QMessageBox::information(parent, QStringLiteral("Lessivo"), testoAbout(), QMessageBox::Ok);
}

void ApriDocumento(QWidget *owner, const QString &percorso)
{
    Q_UNUSED(owner);
    // A missing path or a folder ends here in silence; a link to a file passes.
    if (!QFileInfo(percorso).isFile())
        return;
    // fromLocalFile() builds a proper file URL, so spaces or a # in the path are not read as URL
    // syntax. The result of openUrl() is dropped.
    QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

/*
 * Builds a full-screen information window and a short about box, both drawing on the author's
 * details from Autore. The constructor places labels and a button at fixed positions in an 800 by
 * 600 layout, then hands the window to a resizer; each showing spreads the window over the primary
 * screen. The window does not close itself: its button only raises a signal, and whoever listens
 * decides what follows.
 */
#include "forminfo.h"

#include "core/autore.h"
#include "etichettatesto.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/schermo.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
const QSize kProgetto(800, 600);
// Given to the window and again to each label, so that no text stands on a patch of another
// colour.
const QColor kSfondoInfo(0xFF, 0xFF, 0xC0);
} // namespace

FormInfo::FormInfo()
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("Informazioni su Lessivo"));
    Colori::sfondo(this, kSfondoInfo);
    resize(kProgetto);
    const QString crlf = QStringLiteral("\r\n");
    const QFont verdana = Schermo::carattere("Verdana", 12, false);

    QLabel *crediti = etichettaTesto(QStringLiteral("Software di") + crlf + u' ' + Autore::nome() +
                                         QStringLiteral(" - ") + Autore::sito() +
                                         QStringLiteral(" - ") + Autore::posta() + crlf,
                                     verdana, this);
    crediti->setGeometry(30, 30, 520, 120);
    crediti->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *seconda = etichettaTesto(QString(), verdana, this);
    seconda->setGeometry(560, 30, 210, 120);
    QLabel *termini = etichettaTesto(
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
    chiudi->setFont(Schermo::carattere("Arial", 14.25, false));
    chiudi->setGeometry(600, 470, 160, 60);
    connect(chiudi, &QPushButton::clicked, this, &FormInfo::richiestoMenu);

    // Made last, when the labels and the button already have their places in the 800 by 600
    // layout.
    auto *resizer = new EssResizer(this, kProgetto);
    resizer->registraProgetto();
}

void FormInfo::showEvent(QShowEvent *e)
{
    // Done at each showing, so the window takes the primary screen's size as it is then. With no
    // primary screen the window keeps the geometry it has.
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
    QMessageBox::information(parent, QStringLiteral("Lessivo"), testoAbout(), QMessageBox::Ok);
}

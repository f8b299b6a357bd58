#include "schermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Schermo {

void preparaSchermoIntero(QWidget *w)
{
    w->setWindowFlag(Qt::FramelessWindowHint, true);
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    QScreen *s = QGuiApplication::primaryScreen();
    if (s)
        w->setGeometry(s->geometry());
}

void mostraSchermoIntero(QWidget *w)
{
    preparaSchermoIntero(w);
    w->showFullScreen();
    if (QScreen *s = QGuiApplication::primaryScreen())
        w->setGeometry(s->geometry());
    w->raise();
    w->activateWindow();
}

void sostituisci(QWidget *nuovo, QWidget *vecchio)
{
    mostraSchermoIntero(nuovo);
    if (vecchio && vecchio != nuovo)
        vecchio->close();
}

} // namespace Schermo

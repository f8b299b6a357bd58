/*
 * Makes a window fill the primary screen and lets one screen take the place of another.
 * sostituisci shows the new one through mostraSchermoIntero, which first calls
 * preparaSchermoIntero, and that installs the filter that scales the bars. The filter acts on
 * resizes, so it is installed before the geometry is set.
 */
#include "schermo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

namespace Schermo {

namespace {
class ScalaBarre : public QObject
{
  public:
    explicit ScalaBarre(QWidget *finestra) : QObject(finestra), m_finestra(finestra) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_finestra && event->type() == QEvent::Resize)
            applica();
        return QObject::eventFilter(watched, event);
    }

  private:
    void applica()
    {
        // The smaller ratio counts, and never less than 1: at 1920 x 1080 it is min(2.4, 1.8) =
        // 1.8, which gives 16.2 point text and labels at least 288 pixels wide.
        const double scala =
            std::max(1.0, std::min(m_finestra->width() / 800.0, m_finestra->height() / 600.0));
        for (QWidget *barra : m_finestra->findChildren<QWidget *>()) {
            if (!qobject_cast<QMenuBar *>(barra) && !qobject_cast<QStatusBar *>(barra) &&
                !qobject_cast<QMenu *>(barra))
                continue;
            QFont f = barra->font();
            f.setPointSizeF(9.0 * scala);
            barra->setFont(f);
            for (QWidget *figlio : barra->findChildren<QWidget *>())
                if (qobject_cast<QLabel *>(figlio)) {
                    figlio->setFont(f);
                    figlio->setMinimumWidth(int(160 * scala));
                }
        }
    }
    QWidget *m_finestra;
};
} // namespace

QFont carattere(const char *famiglia, qreal punti, bool grassetto)
{
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

void scalaBarre(QWidget *finestra) { finestra->installEventFilter(new ScalaBarre(finestra)); }

void preparaSchermoIntero(QWidget *w)
{
    // The property marks the window, so that preparing it twice does not install a second filter.
    if (!w->property("barreScalate").toBool()) {
        w->setProperty("barreScalate", true);
        scalaBarre(w);
    }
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
    // Shown first, so that a window stays open throughout: with Qt's default setting, closing the
    // last one ends the program.
    mostraSchermoIntero(nuovo);
    if (vecchio && vecchio != nuovo)
        vecchio->close();
}

} // namespace Schermo

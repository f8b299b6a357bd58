/*
 * Keeps a child frame at its window's size by filtering the window's resize events, and signals
 * the owner at each new size and on closing.
 */
#include "pannellocoprente.h"

#include <QEvent>
#include <QMainWindow>

PannelloCoprente::PannelloCoprente(const QString &nome, QMainWindow *finestra)
    : QFrame(finestra), m_finestra(finestra)
{
    setObjectName(nome);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    hide();
    finestra->installEventFilter(this);
}

void PannelloCoprente::apri()
{
    // Resizes are ignored while the panel is hidden, so the size is taken afresh here.
    copri();
    show();
    raise();
}

void PannelloCoprente::chiudi()
{
    // Closing a hidden panel emits nothing.
    if (!isVisible())
        return;
    hide();
    Q_EMIT chiuso();
}

void PannelloCoprente::copri()
{
    setGeometry(m_finestra->rect());
    Q_EMIT ridimensionato(size());
}

bool PannelloCoprente::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_finestra && event->type() == QEvent::Resize && isVisible())
        copri();
    return QFrame::eventFilter(watched, event);
}

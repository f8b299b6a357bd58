#pragma once
// Real key events for the key sinks, with the text a keyboard gives each key.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

inline QString testoDelTasto(int tasto)
{
    if (tasto == Qt::Key_Space)
        return QStringLiteral(" ");
    if (tasto == Qt::Key_Return)
        return QStringLiteral("\r");
    if (tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        return QChar(u'a' + (tasto - Qt::Key_A));
    return {};
}

inline void invia(QWidget *w, QEvent::Type tipo, int tasto, bool ripetuto = false)
{
    QKeyEvent e(tipo, tasto, Qt::NoModifier, testoDelTasto(tasto), ripetuto);
    QApplication::sendEvent(w, &e);
}

inline void tasto(QWidget *w, int t)
{
    invia(w, QEvent::KeyPress, t);
    invia(w, QEvent::KeyRelease, t);
}

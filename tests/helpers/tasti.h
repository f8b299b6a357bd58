#pragma once
// Real key events for the key sinks, with the text a keyboard gives each key.

#include "input/keysink.h"
#include "input/scansione.h"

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

// The pupil of one keyboard mode, with the keys that mode gives Next and Select: Space and
// Enter in manual scanning, an arrow and Enter with the arrow keys; in automatic scanning Next is
// the timer's step and Select the switch (Space).
struct Pupillo {
    Scansione *scansione;
    qint16 modo;
    void successivo() const
    {
        if (modo == ModoScansioneManuale)
            tasto(scansione->ricevitoreManuale(), Qt::Key_Space);
        else if (modo == ModoFrecce)
            tasto(scansione->ricevitoreFrecce(), Qt::Key_Right);
        else
            scansione->tick();
    }
    void seleziona() const
    {
        if (modo == ModoScansioneManuale)
            tasto(scansione->ricevitoreManuale(), Qt::Key_Return);
        else if (modo == ModoFrecce)
            tasto(scansione->ricevitoreFrecce(), Qt::Key_Return);
        else
            tasto(scansione->ricevitoreAutomatico(), Qt::Key_Space);
    }
};

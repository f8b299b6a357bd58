#pragma once
// The exercises as a pupil meets them: the input modes a table of test rows runs over, and the
// screen that a menu entry opens in a mode, shown as the navigator shows it.

#include "core/modoinput.h"
#include "exercises/registro.h"
#include "helpers/contestoprova.h"
#include "platform/schermo.h"

#include <QList>

inline QList<int> tuttiIModi()
{
    return {ModoMouse, ModoScansioneManuale, ModoScansioneAutomatica, ModoFrecce};
}
inline QList<int> modiTastiera()
{
    return {ModoScansioneManuale, ModoScansioneAutomatica, ModoFrecce};
}
// A row name for a mode.
inline const char *nomeModo(int modo)
{
    switch (modo) {
    case ModoMouse:
        return "mouse";
    case ModoScansioneManuale:
        return "manuale";
    case ModoScansioneAutomatica:
        return "automatica";
    case ModoFrecce:
        return "frecce";
    }
    return "?";
}

// The screen that menu entry `voce` opens in input mode `modo`, full screen; null when the entry
// opens no screen of type T.
template <class T> T *apriEsercizio(ContestoProva &prova, int voce, int modo)
{
    prova.stato.impostazioni.ModalitaInput = qint16(modo);
    auto *s = qobject_cast<T *>(creaSchermoEsercizio(voce, prova.contesto));
    if (s)
        Schermo::mostraSchermoIntero(s);
    return s;
}

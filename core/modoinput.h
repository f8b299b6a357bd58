#pragma once
// The four input modes of the pupil screens, as the settings file numbers them.

#include <QtGlobal>

enum ModoInput : qint16 {
    ModoMouse = 0,
    ModoScansioneManuale = 1,
    ModoScansioneAutomatica = 2,
    ModoFrecce = 3,
};

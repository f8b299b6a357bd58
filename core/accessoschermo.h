#pragma once
// How a pupil's screen is driven, as the parts of the input layer that a screen hands on (the
// message boxes over it) take it; every value comes from the settings of whoever works on the
// screen (StatoApplicazione::accessoSchermo()), so that those parts never read the settings.

#include "core/filtroscansione.h"
#include "core/modoinput.h"
#include "core/sensore.h"

struct AccessoSchermo {
    ModoInput modalita = ModoMouse;
    qint16 velocita = 4;
    FiltroScansione filtro;
    SensoriScansione sensori;
    double colore = 255; // the highlight colour, packed as the settings hold it
    int sostaMs = 0;     // the dwell time in mouse mode; 0: no dwell selection
    int spessore = 0;    // the highlight frame's thickness: 0, 1 (thicker) or 2 (thickest)
};

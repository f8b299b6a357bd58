#pragma once
// The switch filtering as the scanning component takes it, in milliseconds; every default leaves
// it off. The state builds it from the switch-access settings (StatoApplicazione::
// filtroScansione()), so that the scanning is given the values and never reads the settings.

#include <QtGlobal>

struct FiltroScansione {
    int accettazioneMs = 0;
    int pausaMs = 0;
    int primoPasso = 1; // the first step of a turn lasts this many steps
    // When the pupil last selected, on the monotonic clock (QDeadlineTimer::current()), shared
    // by the screens so that the pause goes on across a selection that opens another screen;
    // null: the scanning component keeps its own.
    qint64 *ultimaScelta = nullptr;
    // Automatic scanning: it stops after so many passes without a selection (0: never), and
    // the highlight moves only while the switch is held, its release selecting.
    int giri = 0;
    bool tenendo = false;
};

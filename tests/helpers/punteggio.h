#pragma once
// A score seeded for tests as the pupil would leave it: so many right and wrong answers.

#include "core/punteggio.h"

inline void contaGiusti(Punteggio &p, int n)
{
    for (int i = 0; i < n; ++i)
        p.contaGiusto();
}

inline void contaErrati(Punteggio &p, int n)
{
    for (int i = 0; i < n; ++i)
        p.contaErrato();
}

#pragma once
// Recognise the predicate: Form5 with the mouse, Form5s by scanning or arrow keys.

#include "schermoriconosci.h"

AspettoRiconosci aspettoForm5();
AspettoRiconosci aspettoForm5s();

class Form5 : public SchermoRiconosci
{
    Q_OBJECT
  public:
    explicit Form5(ContestoEsercizio &contesto) : SchermoRiconosci(contesto, aspettoForm5()) {}
};

class Form5s : public SchermoRiconosci
{
    Q_OBJECT
  public:
    explicit Form5s(ContestoEsercizio &contesto) : SchermoRiconosci(contesto, aspettoForm5s()) {}
};

#pragma once
// Recognise the subject: Form4 with the mouse, Form4s by scanning or arrow keys.

#include "schermoriconosci.h"

AspettoRiconosci aspettoForm4();
AspettoRiconosci aspettoForm4s();

class Form4 : public SchermoRiconosci
{
    Q_OBJECT
  public:
    explicit Form4(ContestoEsercizio &contesto) : SchermoRiconosci(contesto, aspettoForm4()) {}
};

class Form4s : public SchermoRiconosci
{
    Q_OBJECT
  public:
    explicit Form4s(ContestoEsercizio &contesto) : SchermoRiconosci(contesto, aspettoForm4s()) {}
};

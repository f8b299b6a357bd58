#pragma once
// Compose predicate and subject: Form2 with the mouse, Form2s by scanning or arrow keys.

#include "schermocomponi.h"

AspettoComponi aspettoForm2();
AspettoComponi aspettoForm2s();

class Form2 : public SchermoComponi
{
    Q_OBJECT
  public:
    explicit Form2(ContestoEsercizio &contesto) : SchermoComponi(contesto, aspettoForm2()) {}
};

class Form2s : public SchermoComponi
{
    Q_OBJECT
  public:
    explicit Form2s(ContestoEsercizio &contesto) : SchermoComponi(contesto, aspettoForm2s()) {}
};

#pragma once
// Compose subject and predicate: Form1 with the mouse, Form1s by scanning or arrow keys.

#include "schermocomponi.h"

AspettoComponi aspettoForm1();
AspettoComponi aspettoForm1s();

class Form1 : public SchermoComponi
{
    Q_OBJECT
  public:
    explicit Form1(ContestoEsercizio &contesto) : SchermoComponi(contesto, aspettoForm1()) {}
};

class Form1s : public SchermoComponi
{
    Q_OBJECT
  public:
    explicit Form1s(ContestoEsercizio &contesto) : SchermoComponi(contesto, aspettoForm1s()) {}
};

#pragma once
// Compose subject, predicate and expansion: Form6 with the mouse, Form6s by scanning or arrow
// keys.

#include "schermocomponiespansione.h"

class Form6 : public SchermoComponiEspansione
{
    Q_OBJECT
  public:
    explicit Form6(ContestoEsercizio &contesto) : SchermoComponiEspansione(contesto, false) {}
};

class Form6s : public SchermoComponiEspansione
{
    Q_OBJECT
  public:
    explicit Form6s(ContestoEsercizio &contesto) : SchermoComponiEspansione(contesto, true) {}
};

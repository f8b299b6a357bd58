#pragma once
// Match subjects and predicates: Form3 with the mouse, Form3s by scanning or arrow keys.

#include "schermoabbina.h"

class Form3 : public SchermoAbbina
{
    Q_OBJECT
  public:
    explicit Form3(ContestoEsercizio &contesto) : SchermoAbbina(contesto, false) {}
};

class Form3s : public SchermoAbbina
{
    Q_OBJECT
  public:
    explicit Form3s(ContestoEsercizio &contesto) : SchermoAbbina(contesto, true) {}
};

#pragma once
// Which question the expansion answers: Form7 with the mouse, Form7s by scanning or arrow keys.

#include "schermodomande.h"

class Form7 : public SchermoDomande
{
    Q_OBJECT
  public:
    explicit Form7(ContestoEsercizio &contesto) : SchermoDomande(contesto, false) {}
};

class Form7s : public SchermoDomande
{
    Q_OBJECT
  public:
    explicit Form7s(ContestoEsercizio &contesto) : SchermoDomande(contesto, true) {}
};

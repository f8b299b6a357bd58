#pragma once
// A way back to the menu that only counts.

#include "platform/schermo.h"

#include <QWidget>

class NavigazioneFinta : public Navigazione
{
  public:
    void tornaAlMenu(QWidget *da) override
    {
        ++ritorni;
        da->close();
    }
    int ritorni = 0;
};

#pragma once
// A sound player that only records what it was asked to play.

#include "scoring/suoni.h"

#include <QStringList>

class RiproduttoreFinto : public RiproduttoreSuoni
{
  public:
    void riproduci(const QString &percorso) override { suonati << percorso; }
    QStringList suonati;
};

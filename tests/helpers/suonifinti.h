#pragma once
// A sound player that only records what it was asked to play.

#include "frame/suoni.h"

#include <QStringList>

class RiproduttoreFinto : public RiproduttoreSuoni
{
  public:
    void riproduci(const QString &percorso) override { suonati << percorso; }
    QStringList suonati;
};

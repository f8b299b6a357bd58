#pragma once
// A reader that only records what it was asked to speak, and when.

#include "input/lettore.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

class LettoreFinto : public Lettore
{
  public:
    LettoreFinto() { m_orologio.start(); }
    void leggi(const QString &testo) override
    {
        letti << testo;
        istanti << m_orologio.elapsed();
    }
    // Still speaking, as the test has it.
    bool staLeggendo() const override { return parla; }
    bool parla = false;
    QStringList letti;
    QList<qint64> istanti; // ms from the reader's creation, one per text
  private:
    QElapsedTimer m_orologio;
};

#pragma once
// The one random generator of the program: uniform values in [0, 1), seeded once from the
// clock. Tests replace it with a fixed sequence.

#include <QVector>
#include <random>

class Casuale
{
  public:
    Casuale();

    void seminaDalOrologio();
    // From now on `valore` returns these values in order, over and over.
    void impostaSequenza(QVector<double> valori);

    double valore();
    // Integer part of (value × n): 0..n-1.
    int intero(int n);

  private:
    std::mt19937_64 m_motore;
    QVector<double> m_sequenza;
    int m_prossimo = 0;
};

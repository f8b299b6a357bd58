#pragma once
// The one random generator of the program: uniform values in [0, 1), seeded once from the
// clock. Every draw names its use, so that tests can give each use a fixed sequence of its own
// and a draw of one kind (a feedback sound, say) never shifts the sequence of another.

#include <QHash>
#include <QVector>
#include <random>

enum class Uso : quint8 {
    Frase,   // which record of the list a turn shows
    Posti,   // where the cards, words or rows of a turn go
    Suono,   // which of the right-answer sounds plays
    Colore,  // the random background colour
    Ripasso, // which sentence of a review box comes next, among those equally due
};

class Casuale
{
  public:
    Casuale();

    void seminaDalOrologio();
    // From now on every use without a sequence of its own draws these values in order, over
    // and over.
    void impostaSequenza(QVector<double> valori);
    // From now on the draws of `uso` take these values in order, over and over.
    void impostaSequenza(Uso uso, QVector<double> valori);

    double valore(Uso uso);
    // Integer part of (value × n): 0..n-1.
    int intero(int n, Uso uso);

  private:
    struct Sequenza {
        QVector<double> valori;
        int prossimo = 0;
        double estrai();
    };

    std::mt19937_64 m_motore;
    Sequenza m_comune;
    QHash<Uso, Sequenza> m_perUso;
};

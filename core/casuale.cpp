/*
 * A draw comes from the fixed sequence of its use, failing that from the common one, and failing
 * that from the engine; intero scales the same draw to an index.
 */
#include "casuale.h"

#include <chrono>
#include <utility>

// Until seminaDalOrologio is called, every run draws the same values.
Casuale::Casuale() : m_motore(5489u) {}

void Casuale::seminaDalOrologio()
{
    m_motore.seed(static_cast<std::mt19937_64::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

void Casuale::impostaSequenza(QVector<double> valori) { m_comune = {std::move(valori), 0}; }

void Casuale::impostaSequenza(Uso uso, QVector<double> valori)
{
    m_perUso.insert(uso, {std::move(valori), 0});
}

double Casuale::Sequenza::estrai()
{
    const double v = valori.at(prossimo);
    // Back to 0 after the last value; valore keeps empty sequences away from here.
    prossimo = (prossimo + 1) % int(valori.size());
    return v;
}

double Casuale::valore(Uso uso)
{
    auto propria = m_perUso.find(uso);
    if (propria != m_perUso.end() && !propria->valori.isEmpty())
        return propria->estrai();
    if (!m_comune.valori.isEmpty())
        return m_comune.estrai();
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_motore);
}

int Casuale::intero(int n, Uso uso)
{
    if (n <= 0)
        return 0;
    // With n = 4, 0.99 gives 3; a fixed value of 1.0 would give 4 and is brought back to 3.
    const int k = static_cast<int>(valore(uso) * n);
    return k < n ? k : n - 1;
}

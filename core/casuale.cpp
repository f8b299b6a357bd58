#include "casuale.h"

#include <chrono>
#include <utility>

Casuale::Casuale() : m_motore(5489u) {}

void Casuale::seminaDalOrologio()
{
    m_motore.seed(static_cast<std::mt19937_64::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

void Casuale::impostaSequenza(QVector<double> valori)
{
    m_sequenza = std::move(valori);
    m_prossimo = 0;
}

double Casuale::valore()
{
    if (!m_sequenza.isEmpty()) {
        const double v = m_sequenza.at(m_prossimo);
        m_prossimo = (m_prossimo + 1) % m_sequenza.size();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_motore);
}

int Casuale::intero(int n)
{
    if (n <= 0)
        return 0;
    const int k = static_cast<int>(valore() * n);
    return k < n ? k : n - 1;
}

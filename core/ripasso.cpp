#include "ripasso.h"

#include "core/casuale.h"

#include <QSet>
#include <algorithm>
#include <limits>
#include <utility>

int Ripasso::intervallo(int scatola)
{
    // Box 1 after two other sentences, box 2 after five, and each box above three times as
    // long as the one below it.
    static const int kTurni[] = {3, 6, 18, 54, 162};
    return kTurni[std::clamp(scatola, int(kPrima), int(kImparata)) - 1];
}

Ripasso::Ripasso(Casuale &casuale) : m_casuale(casuale) {}

void Ripasso::impostaStato(QHash<QString, ScatolaFrase> stato)
{
    m_stato = std::move(stato);
    m_turno = 0;
    m_ultima.clear();
    int ultimo = -1;
    for (auto it = m_stato.begin(); it != m_stato.end(); ++it) {
        it->scatola = std::clamp(it->scatola, kPrima, kImparata);
        if (it->ultimo > ultimo) {
            ultimo = it->ultimo;
            m_ultima = it.key();
        }
    }
    m_turno = ultimo + 1;
}

int Ripasso::scegliACaso(const QList<int> &indici)
{
    if (indici.size() == 1)
        return indici.first();
    return indici.at(m_casuale.intero(int(indici.size()), Uso::Ripasso));
}

int Ripasso::prossima(const QStringList &testi, const std::function<bool(int)> &usabile)
{
    // One candidate per text, the first record that holds it.
    QList<int> candidati;
    QSet<QString> visti;
    for (int i = 0; i < testi.size(); ++i)
        if (usabile(i) && !visti.contains(testi.at(i))) {
            visti.insert(testi.at(i));
            candidati.append(i);
        }
    if (candidati.isEmpty())
        return -1;
    if (candidati.size() > 1)
        candidati.removeIf([&](int i) { return testi.at(i) == m_ultima; });

    // The sentences due again, from the lowest box.
    int scatolaMinima = std::numeric_limits<int>::max();
    QList<int> dovute;
    for (int i : candidati) {
        const ScatolaFrase s = statoDi(testi.at(i));
        if (!s.vista() || s.ultimo + intervallo(s.scatola) > m_turno)
            continue;
        if (s.scatola < scatolaMinima) {
            scatolaMinima = s.scatola;
            dovute.clear();
        }
        if (s.scatola == scatolaMinima)
            dovute.append(i);
    }
    if (!dovute.isEmpty())
        return scegliACaso(dovute);

    // Then a sentence never seen, in the list's order.
    for (int i : candidati)
        if (!statoDi(testi.at(i)).vista())
            return i;

    // Nothing is due: the lowest box comes first, the sentences in it at random; but a sentence
    // answered wrong waits for its two others while anything else can be shown.
    QList<int> liberi = candidati;
    liberi.removeIf([&](int i) { return statoDi(testi.at(i)).scatola == kPrima; });
    if (!liberi.isEmpty())
        candidati = liberi;
    scatolaMinima = std::numeric_limits<int>::max();
    QList<int> inScatola;
    for (int i : candidati) {
        const int scatola = statoDi(testi.at(i)).scatola;
        if (scatola < scatolaMinima) {
            scatolaMinima = scatola;
            inScatola.clear();
        }
        if (scatola == scatolaMinima)
            inScatola.append(i);
    }
    return scegliACaso(inScatola);
}

ScatolaFrase Ripasso::registra(const QString &testo, bool giustaAlPrimo)
{
    ScatolaFrase &s = m_stato[testo];
    s.scatola = giustaAlPrimo ? std::min(s.scatola + 1, int(kImparata)) : int(kPrima);
    s.ultimo = m_turno++;
    m_ultima = testo;
    return s;
}

int Ripasso::imparate(const QStringList &testi) const
{
    QSet<QString> imparate;
    for (const QString &t : testi)
        if (statoDi(t).scatola >= kImparata)
            imparate.insert(t);
    return int(imparate.size());
}

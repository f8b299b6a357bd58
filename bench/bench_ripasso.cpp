// "Ripasso" against the blind draw, on simulated learners: how many turns a pupil needs on a
// list of 30 sentences until every sentence has been right at the first try twice in a row.
//
// The learner: each sentence has a hidden difficulty d, drawn uniformly in [0, 3]; the chance of
// a right answer at the first try, after the sentence was seen and answered n times, is
// 1 / (1 + e^(d - 0.7 n)) (from about 5 % to 50 % at first sight, above 60 % after five times).
// In the first model learning depends only on how often a sentence was practised, not on when:
// no bonus for spaced practice (which would favour the boxes) and no forgetting (which would
// favour reviews), so the only difference between the two is which sentence each turn shows.
// The second model adds forgetting: that chance is multiplied by e^(-g / (40 n)), g the turns
// since the sentence was last seen. Both ways of drawing face the same difficulties and the same
// answers' random stream for a given seed.
//
// The blind draw is the exercises' own: a record drawn uniformly at each turn
// (Uso::Frase), repeats allowed. "Ripasso" is the program's review boxes (Uso::Ripasso).
//
//   bench_ripasso [seeds] [sentences]     (20 seeds and 30 sentences by default)

#include "core/casuale.h"
#include "core/ripasso.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {
constexpr int kMassimoTurni = 200000;
constexpr double kApprendimento = 0.7;
constexpr double kOblio = 40.0; // turns

QVector<double> valori(std::mt19937_64 &motore, int quanti)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    QVector<double> v(quanti);
    for (double &x : v)
        x = u(motore);
    return v;
}

struct Alunno {
    std::vector<double> difficolta;
    std::vector<int> volte;
    std::vector<int> ultimoTurno;
    int turno = 0;
    bool oblio = false;
    std::vector<int> giusteDiFila;
    std::mt19937_64 risposte;
    int finite = 0;

    Alunno(int frasi, quint64 seme, bool conOblio)
        : volte(size_t(frasi)), ultimoTurno(size_t(frasi)), oblio(conOblio),
          giusteDiFila(size_t(frasi))
    {
        std::mt19937_64 motore(seme);
        std::uniform_real_distribution<double> u(0.0, 3.0);
        for (int i = 0; i < frasi; ++i)
            difficolta.push_back(u(motore));
        risposte.seed(seme ^ 0x9e3779b97f4a7c15ULL);
    }
    // One turn on sentence `i`: right at the first try or not.
    bool rispondi(int i)
    {
        const int n = volte[size_t(i)];
        double p = 1.0 / (1.0 + std::exp(difficolta[size_t(i)] - kApprendimento * n));
        // With forgetting, what was learned fades with the turns since the sentence was last
        // seen, the slower the more often it was practised.
        if (oblio && n > 0)
            p *= std::exp(-double(turno - ultimoTurno[size_t(i)]) / (kOblio * n));
        ultimoTurno[size_t(i)] = turno++;
        const bool giusta = std::uniform_real_distribution<double>(0.0, 1.0)(risposte) < p;
        ++volte[size_t(i)];
        int &fila = giusteDiFila[size_t(i)];
        const bool primaFinita = fila >= 2;
        fila = giusta ? fila + 1 : 0;
        if (!primaFinita && fila >= 2)
            ++finite;
        else if (primaFinita && fila < 2)
            --finite;
        return giusta;
    }
    bool finito() const { return finite == int(difficolta.size()); }
};

int turniAlBuio(int frasi, quint64 seme, bool oblio)
{
    Alunno alunno(frasi, seme, oblio);
    std::mt19937_64 motore(seme + 1);
    Casuale casuale;
    casuale.impostaSequenza(Uso::Frase, valori(motore, kMassimoTurni));
    int turni = 0;
    while (!alunno.finito() && turni < kMassimoTurni) {
        alunno.rispondi(casuale.intero(frasi, Uso::Frase));
        ++turni;
    }
    return turni;
}

int turniConRipasso(int frasi, quint64 seme, bool oblio)
{
    Alunno alunno(frasi, seme, oblio);
    std::mt19937_64 motore(seme + 1);
    Casuale casuale;
    casuale.impostaSequenza(Uso::Ripasso, valori(motore, kMassimoTurni));
    Ripasso ripasso(casuale);
    QStringList testi;
    for (int i = 0; i < frasi; ++i)
        testi << QStringLiteral("frase %1").arg(i);
    int turni = 0;
    while (!alunno.finito() && turni < kMassimoTurni) {
        const int k = ripasso.prossima(testi, [](int) { return true; });
        ripasso.registra(testi.at(k), alunno.rispondi(k));
        ++turni;
    }
    return turni;
}

double media(const std::vector<int> &v)
{
    double s = 0;
    for (int x : v)
        s += x;
    return s / double(v.size());
}

int mediana(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int semi = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;
    const int frasi = argc > 2 ? std::max(2, QByteArray(argv[2]).toInt()) : 30;
    bool riuscito = true;
    for (bool oblio : {false, true}) {
        std::vector<int> buio;
        std::vector<int> ripasso;
        int migliori = 0;
        for (int s = 1; s <= semi; ++s) {
            const quint64 seme = quint64(s) * 7919u;
            buio.push_back(turniAlBuio(frasi, seme, oblio));
            ripasso.push_back(turniConRipasso(frasi, seme, oblio));
            if (ripasso.back() < buio.back())
                ++migliori;
        }
        const double riduzione = 100.0 * (1.0 - media(ripasso) / media(buio));
        std::printf("%d frasi, %d semi, %s: turni finché ogni frase è giusta al primo tentativo "
                    "due volte di fila\n",
                    frasi, semi, oblio ? "con l'oblio" : "senza oblio");
        std::printf("  estrazione al buio: media %.0f, mediana %d, da %d a %d\n", media(buio),
                    mediana(buio), *std::min_element(buio.begin(), buio.end()),
                    *std::max_element(buio.begin(), buio.end()));
        std::printf("  ripasso:            media %.0f, mediana %d, da %d a %d\n", media(ripasso),
                    mediana(ripasso), *std::min_element(ripasso.begin(), ripasso.end()),
                    *std::max_element(ripasso.begin(), ripasso.end()));
        std::printf("  turni in meno con il ripasso: %.1f %% (meglio in %d semi su %d; obiettivo "
                    "almeno 30 %%)\n",
                    riduzione, migliori, semi);
        // The goal is the model without forgetting's; the other shows that the boxes do not
        // owe their figure to it.
        if (!oblio)
            riuscito = riduzione >= 30.0;
    }
    return riuscito ? 0 : 1;
}

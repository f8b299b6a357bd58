// The cost of checking the teacher's Italian on this machine, on the screen's thread:
// "Controlla la lista" over a list of 500 records (target: 200 ms at most), the first check of
// the run (nothing looked up yet) and the next ones; and the underline following the typing in
// a box of 200 characters, each keystroke with its check and the box drawn again (target: 10 ms
// at most). Median and worst over a number of rounds, 20 by default. Needs the Italian
// dictionary (hunspell-it).

#include "editors/casellaortografica.h"
#include "editors/controllolista.h"
#include "editors/ortografia.h"
#include "editors/ortografialista.h"
#include "lists/caricalista.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Misura {
    double mediana;
    double peggiore;
};

Misura misura(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Sentences of the shipped lists' kind, each made distinct, with a typo in one out of five.
QList<QStringList> lista()
{
    const QStringList soggetti = {"Il gatto", "La mamma",      "I bambini della quarta",
                                  "Il nonno", "Gli uccellini", "La maestra di Luca",
                                  "Il cane",  "Mio fratello",  "La nonna di Marta"};
    const QStringList predicati = {"caccia",        "prepara", "saluta", "aggiusta", "appende",
                                   "ha seppellito", "guarda",  "cucina", "disegna"};
    const QStringList espansioni = {"le lucertole nel giardino", "la cena per tutti",
                                    "l'orologio della cucina",   "i cartelloni sul muro",
                                    "un osso sotto l'albero",    "dell'acqua fresca",
                                    "la torta al cioccolato",    "una casa con il camino"};
    QList<QStringList> righe;
    for (int i = 0; i < kMassimoFrasi; ++i) {
        QString e = espansioni.at(i % espansioni.size()) + QStringLiteral(" alle %1.").arg(i);
        if (i % 5 == 0)
            e.replace(QStringLiteral("la "), QStringLiteral("lla "));
        righe.append(
            {soggetti.at(i % soggetti.size()), predicati.at((i / 9) % predicati.size()), e});
    }
    return righe;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int giri = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;
    QTemporaryDir cartella;
    QElapsedTimer t;
    t.start();
    Ortografia ortografia(QStringLiteral(LESSIVO_CARTELLA_DIZIONARI),
                          cartella.filePath(QStringLiteral("lessivo-dizionario.txt")));
    if (!ortografia.disponibile()) {
        std::fprintf(stderr, "manca il dizionario italiano (hunspell-it)\n");
        return 2;
    }
    std::printf("dizionario caricato: %.1f ms\n", ms(t));

    const QList<QStringList> righe = lista();
    std::vector<double> controlli;
    int rilievi = 0;
    double primo = 0;
    for (int i = 0; i <= giri; ++i) {
        t.restart();
        rilievi = int(ControlloLista(TipoLista::Componi, &ortografia).controlla(righe).size());
        (i == 0 ? primo : controlli.emplace_back()) = ms(t);
    }
    const Misura c = misura(controlli);
    std::printf("lista di %d frasi controllata (%d rilievi): la prima volta %.1f ms, poi mediana "
                "%.1f ms, peggiore %.1f ms (%d giri)\n",
                int(righe.size()), rilievi, primo, c.mediana, c.peggiore, giri);

    OrtografiaLista perLista;
    perLista.impostaOrtografia(&ortografia);
    CasellaOrtografica casella(nullptr);
    casella.setFont(QFont(QStringLiteral("Arial"), 24, QFont::Bold));
    casella.resize(1000, 80);
    casella.impostaOrtografia(&perLista);
    casella.show();
    const QString testo =
        QStringLiteral("La maestra della quarta ha letto una fiaba dei fratelli Grimm ai bambini "
                       "che ascoltavano in silenzio sotto l'alberro del cortile, mentre il gatoo "
                       "di Anna dormiva al sole vicino alla finestra della clase.");
    std::vector<double> tasti;
    for (int g = 0; g < std::max(1, giri / 4); ++g) {
        casella.clear();
        for (const QChar ch : testo.left(200)) {
            QKeyEvent premuto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            t.restart();
            QApplication::sendEvent(&casella, &premuto);
            QApplication::sendEvent(&casella, &rilasciato);
            // Drawn at once, as the screen draws it after the key: the text and its waves.
            casella.grab();
            tasti.push_back(ms(t));
        }
    }
    const Misura k = misura(tasti);
    std::printf("sottolineatura mentre si scrive (%d caratteri, %d parole sottolineate): per "
                "tasto mediana %.2f ms, peggiore %.2f ms\n",
                int(casella.text().size()), int(casella.sconosciute().size()), k.mediana,
                k.peggiore);
    return c.peggiore <= 200 && primo <= 200 && k.peggiore <= 10 ? 0 : 1;
}

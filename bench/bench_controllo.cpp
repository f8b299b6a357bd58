// The cost of checking the teacher's Italian on this machine, on the screen's thread:
// "Controlla la lista" over a list of 500 records made of the shipped lists' sentences (target:
// 200 ms at most), the first check of the run (nothing looked up yet) and the next ones; and the
// underline following the typing in a box of 200 characters, each keystroke with its check and the
// box drawn again (target: 10 ms at most). Median and worst over a number of rounds, 20 by default.
// Needs the Italian dictionary (hunspell-it).

#include "editors/casellaortografica.h"
#include "editors/controllolista.h"
#include "editors/ortografia.h"
#include "editors/ortografialista.h"
#include "lists/caricalista.h"
#include "lists/testo.h"

#include <QApplication>
#include <QDirIterator>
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

// The shipped lists' sentences, every field joined, as a compose list of 500 records; one out of
// five with two letters of a word swapped, as a hurried teacher types.
QList<QStringList> lista()
{
    QStringList frasi;
    QDirIterator file(QStringLiteral(LESSIVO_DATI_SORGENTE "/testivorbel"),
                      {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const std::optional<QByteArray> byte = Testo::leggiFile(file.next());
        for (const QString &riga : Testo::righe(Testo::decodifica(byte.value_or(QByteArray()))))
            frasi.append(riga.split(u',').mid(0, 3).join(u' ').simplified());
    }
    frasi.sort();
    QList<QStringList> righe;
    for (int i = 0; i < kMassimoFrasi && !frasi.isEmpty(); ++i) {
        QStringList parole = frasi.at(i % frasi.size()).split(u' ');
        if (i % 5 == 0 && parole.size() > 1 && parole.last().size() > 3) {
            QString &p = parole.last();
            std::swap(p[1], p[2]);
        }
        const int terzo = int(parole.size()) / 3;
        righe.append({parole.mid(0, terzo).join(u' '), parole.mid(terzo, terzo).join(u' '),
                      parole.mid(2 * terzo).join(u' ') + QStringLiteral(" %1.").arg(i)});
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

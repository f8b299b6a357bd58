// How many steps a pupil with one switch needs on the boards of many choices, in single and in
// group scanning: for each choice, from the start of a turn, the steps of the highlight until it
// stands on the choice (a press of "avanza" in manual scanning, a step of the pace in automatic
// scanning: the two move alike) and the switch actions in all (those steps and the selections,
// the one that enters a group and the one that chooses); then the same for a whole turn played
// by a pupil who never errs. Group scanning's worst case in steps should be at most 60 % of
// single scanning's on the 13-question board, on the 9-row matching board and on the word-order
// screen's twelve buttons (grouped by their rows of four, "Ricomincia" a group of its own); an
// eight-word sentence, as most of the shipped list's, and the main menu are measured beside them.
// "Chi lavora oggi?" for a school of 300 pupils in 12 classes is counted on the screen's own pages
// (class, page, row, pupil, in manual scanning with groups): every pupil within 16 presses. An
// eight-word sentence with its last two words swapped is put right with "Ricomincia" and with
// "Togli l'ultima parola".
// With the way out of a group ("esci dal gruppo", a group of one selected at once) the same
// walks are measured again, and so is the cost of a wrong group: the pupil enters another group
// first, then goes back to the groups (two passes without the way out, the rest of the group and
// the way out with it) and reaches the choice. With the way out the worst case of that walk must
// be lower than without it on every board.
//
//   bench_scansione

#include "core/casuale.h"
#include "core/classichilavora.h"
#include "core/paginechilavora.h"
#include "exercises/abbina/turnoabbina.h"
#include "exercises/domande/turnodomande.h"
#include "exercises/ordineparole/turnoordine.h"
#include "lists/domande.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kTavole = 200;      // matching boards played whole, on as many shuffles
constexpr int kParolePerRiga = 4; // the word-order screen's rows of word buttons

struct Conto {
    int passi = 0;  // the highlight's steps
    int azioni = 0; // steps and selections
};

struct Misura {
    double mediaPassi = 0;
    int peggiorePassi = 0;
    double mediaAzioni = 0;
    int peggioreAzioni = 0;
};

Misura misura(const QList<Conto> &conti)
{
    Misura m;
    for (const Conto &c : conti) {
        m.mediaPassi += c.passi;
        m.mediaAzioni += c.azioni;
        m.peggiorePassi = std::max(m.peggiorePassi, c.passi);
        m.peggioreAzioni = std::max(m.peggioreAzioni, c.azioni);
    }
    m.mediaPassi /= double(conti.size());
    m.mediaAzioni /= double(conti.size());
    return m;
}

// The group that holds choice `voce`.
int gruppoDi(const ScansioneGruppi &g, int voce)
{
    for (int k = 0; k < g.numeroGruppi(); ++k)
        if (g.vociDelGruppo(k).contains(voce))
            return k;
    return -1;
}

using InGioco = std::function<bool(int)>;

// Brings the highlight onto `voce` as a pupil who never errs does, counting what it takes; the
// choice itself is not selected, unless the way out's group of one choice left selected it with
// the group's Select (true; that Select is counted).
template <class Turno>
bool raggiungi(Turno &t, int voce, const std::function<int()> &evidenziata, Conto &c,
               const InGioco &inGioco = [](int) { return true; })
{
    const ScansioneGruppi &g = t.gruppi();
    if (g.attiva()) {
        const int gruppo = gruppoDi(g, voce);
        if (!g.suiGruppi() && g.gruppo() != gruppo) {
            if (g.conUscita()) {
                // Within another group: on to its way out, and out.
                while (!g.sullUscita()) {
                    t.successivo();
                    ++c.passi;
                }
                t.Confermato();
                ++c.azioni;
            } else {
                // Within another group: its passes run out and the highlight goes back.
                while (!g.suiGruppi()) {
                    t.successivo();
                    ++c.passi;
                }
            }
        }
        if (g.suiGruppi()) {
            while (t.gruppoEvidenziato() != gruppo) {
                t.successivo();
                ++c.passi;
            }
            int inGiocoNelGruppo = 0;
            for (int v : g.vociDelGruppo(gruppo))
                inGiocoNelGruppo += inGioco(v);
            t.Confermato();
            ++c.azioni;
            if (g.conUscita() && inGiocoNelGruppo == 1)
                return true;
        }
    }
    while (evidenziata() != voce) {
        t.successivo();
        ++c.passi;
    }
    return false;
}

QList<Frase> frasiDomande()
{
    QList<Frase> f;
    for (const QString &d : CaricaDomande())
        f.append({{}, {}, QStringLiteral("nel giardino"), QStringLiteral("Il gatto dorme"), d});
    return f;
}

QList<Frase> frasiAbbina()
{
    QList<Frase> f;
    for (int i = 1; i <= 12; ++i)
        f.append({QStringLiteral("S%1").arg(i), QStringLiteral("p%1").arg(i), {}, {}, {}});
    return f;
}

// Each of the `scelte` choices from the start of a turn, walked to and selected.
template <typename Turno, typename Evidenziato>
Misura ogniScelta(Turno &t, int scelte, Evidenziato evidenziato)
{
    QList<Conto> conti;
    for (int i = 0; i < scelte; ++i) {
        t.NuovoTurno();
        Conto c;
        const bool scelta = raggiungi(t, i, evidenziato, c);
        c.azioni += c.passi + (scelta ? 0 : 1);
        conti.append(c);
    }
    return misura(conti);
}

// Each of the `scelte` choices from the start of a turn, after entering each other group of more
// than one choice first.
template <typename Turno, typename Evidenziato>
Misura dopoUnGruppoSbagliato(Turno &t, int scelte, Evidenziato evidenziato)
{
    QList<Conto> conti;
    t.NuovoTurno();
    const ScansioneGruppi &g = t.gruppi();
    for (int i = 0; i < scelte; ++i)
        for (int sbagliato = 0; sbagliato < g.numeroGruppi(); ++sbagliato) {
            if (sbagliato == gruppoDi(g, i) || g.vociDelGruppo(sbagliato).size() < 2)
                continue;
            t.NuovoTurno();
            Conto c;
            while (t.gruppoEvidenziato() != sbagliato) {
                t.successivo();
                ++c.passi;
            }
            t.Confermato();
            ++c.azioni;
            const bool scelta = raggiungi(t, i, evidenziato, c);
            c.azioni += c.passi + (scelta ? 0 : 1);
            conti.append(c);
        }
    return misura(conti);
}

// Each of the 13 buttons from the start of a turn; a whole turn is the same walk to the right
// answer and its selection.
Misura domande(bool gruppi, bool uscita = false, bool sbagliando = false)
{
    const QList<Frase> frasi = frasiDomande();
    Casuale casuale;
    TurnoDomande t(frasi, casuale, true);
    t.impostaGruppi(gruppi, uscita);
    const auto evidenziato = [&t] { return t.evidenziato(); };
    return sbagliando ? dopoUnGruppoSbagliato(t, TurnoDomande::kPulsanti, evidenziato)
                      : ogniScelta(t, TurnoDomande::kPulsanti, evidenziato);
}

// Each of the 9 rows from the start of a board.
Misura abbinaScelte(bool gruppi, bool uscita = false, bool sbagliando = false)
{
    const QList<Frase> frasi = frasiAbbina();
    Casuale casuale;
    TurnoAbbina t(frasi, casuale, true);
    t.impostaGruppi(gruppi, uscita);
    const auto evidenziato = [&t] {
        return t.gruppoEvidenziato() >= 0 ? -1 : t.IndiceScansione();
    };
    return sbagliando ? dopoUnGruppoSbagliato(t, TurnoAbbina::kRighe, evidenziato)
                      : ogniScelta(t, TurnoAbbina::kRighe, evidenziato);
}

// Whole boards, every subject matched at the first try.
Misura abbinaTavole(bool gruppi, bool uscita = false)
{
    const QList<Frase> frasi = frasiAbbina();
    Casuale casuale;
    TurnoAbbina t(frasi, casuale, true);
    t.impostaGruppi(gruppi, uscita);
    QList<Conto> conti;
    for (int n = 0; n < kTavole; ++n) {
        t.NuovoTurno();
        Conto c;
        while (!t.completo()) {
            const bool scelta = raggiungi(
                t, t.soggettoCorrente(),
                [&t] { return t.gruppoEvidenziato() >= 0 ? -1 : t.IndiceScansione(); }, c,
                [&t](int r) { return !t.abbinata(r); });
            if (!scelta) {
                t.Confermato();
                ++c.azioni;
            }
        }
        c.azioni += c.passi;
        conti.append(c);
    }
    return misura(conti);
}

constexpr const char *kDodiciParole = "a b c d e f g h i j k l";
constexpr const char *kOttoParole = "a b c d e f g h";

// The word buttons and "Ricomincia" of `frase`, from the start of a turn (the words dealt at
// random, so the button of each word is measured, not the word).
Misura ordineScelte(bool gruppi, const char *frase, bool uscita = false, bool sbagliando = false)
{
    const QList<Frase> frasi{{{}, {}, {}, QString::fromLatin1(frase), {}}};
    Casuale casuale;
    TurnoOrdine t(frasi, casuale, true);
    t.impostaGruppi(gruppi, kParolePerRiga, uscita);
    const int parole = int(TurnoOrdine::DividiParole(frasi.at(0).frase).size());
    const auto evidenziato = [&t] {
        return t.gruppoEvidenziato() >= 0 ? -1 : t.IndiceScansione();
    };
    return sbagliando ? dopoUnGruppoSbagliato(t, parole + 1, evidenziato)
                      : ogniScelta(t, parole + 1, evidenziato);
}

// Whole turns of `frase`, each word placed right at the first try, then "Conferma".
Misura ordineTurni(bool gruppi, const char *frase, bool uscita = false)
{
    const QList<Frase> frasi{{{}, {}, {}, QString::fromLatin1(frase), {}}};
    Casuale casuale;
    TurnoOrdine t(frasi, casuale, true);
    t.impostaGruppi(gruppi, kParolePerRiga, uscita);
    QList<Conto> conti;
    for (int n = 0; n < kTavole; ++n) {
        t.NuovoTurno();
        Conto c;
        for (int j = 0; j < t.NumeroParole(); ++j) {
            int bottone = 0;
            while (t.didascalia(bottone) != t.Parole().at(j))
                ++bottone;
            const bool scelta = raggiungi(
                t, bottone, [&t] { return t.gruppoEvidenziato() >= 0 ? -1 : t.IndiceScansione(); },
                c, [&t](int i) { return i == t.NumeroParole() || t.abilitato(i); });
            if (!scelta) {
                t.Confermato();
                ++c.azioni;
            }
        }
        t.Confermato(); // "Conferma", which the last word highlights
        ++c.azioni;
        if (!t.completo())
            std::fprintf(stderr, "a word-order turn was not completed\n");
        c.azioni += c.passi;
        conti.append(c);
    }
    return misura(conti);
}

// The main menu's nine entries, its two columns the groups: the menu keeps no rules of its own
// beyond the group logic, so the walk runs on that alone (single scanning: entry i is i steps on).
// `sbagliando`: the other column is entered first.
Misura menu(bool gruppi, bool uscita = false, bool sbagliando = false)
{
    const QList<QList<int>> colonne{{0, 1, 2, 3, 4}, {5, 6, 7, 8}};
    const auto tutte = [](int) { return true; };
    QList<Conto> conti;
    for (int i = 0; i < 9; ++i) {
        Conto c;
        if (!gruppi) {
            c.passi = i;
        } else {
            ScansioneGruppi g(colonne, uscita);
            g.ricomincia(tutte);
            const int colonna = gruppoDi(g, i);
            if (sbagliando) {
                while (g.gruppo() == colonna) {
                    g.successivo(tutte);
                    ++c.passi;
                }
                g.seleziona(tutte);
                ++c.azioni;
                while (uscita ? !g.sullUscita() : !g.suiGruppi()) {
                    g.successivo(tutte);
                    ++c.passi;
                }
                if (uscita) {
                    g.seleziona(tutte);
                    ++c.azioni;
                }
            }
            while (g.gruppo() != colonna) {
                g.successivo(tutte);
                ++c.passi;
            }
            g.seleziona(tutte);
            ++c.azioni;
            while (g.voce() != i) {
                g.successivo(tutte);
                ++c.passi;
            }
        }
        c.azioni += c.passi + 1;
        conti.append(c);
    }
    return misura(conti);
}

// A word-order sentence whose last two words went in the wrong order, put right in single
// manual scanning, from the wrong "Conferma" (the highlight on "Ricomincia") to the right one:
// with "Ricomincia" the whole sentence is built again; with "Togli l'ultima parola" the two words
// are taken back and placed again. Presses (steps and selections), over as many shuffles.
Misura rimedio(bool togli, const char *frase)
{
    const QList<Frase> frasi{{{}, {}, {}, QString::fromLatin1(frase), {}}};
    Casuale casuale;
    TurnoOrdine t(frasi, casuale, true);
    t.impostaTogli(togli);
    Conto c;
    const auto premi = [&t, &c](const std::function<bool()> &arrivato) {
        for (int passi = 0; !arrivato() && passi < 100; ++passi) {
            t.successivo();
            ++c.passi;
        }
        t.Confermato();
        ++c.azioni;
    };
    const auto metti = [&t, &premi](const QString &parola) {
        int bottone = 0;
        while (!(t.abilitato(bottone) && t.didascalia(bottone) == parola))
            ++bottone;
        premi([&t, bottone] { return t.parolaEvidenziata() == bottone; });
    };
    QList<Conto> conti;
    for (int n = 0; n < kTavole; ++n) {
        t.NuovoTurno();
        const QStringList parole = t.Parole();
        const int k = int(parole.size());
        for (int j = 0; j < k - 2; ++j)
            metti(parole.at(j));
        metti(parole.at(k - 1));
        metti(parole.at(k - 2));
        t.Confermato(); // wrong: the highlight on "Ricomincia"
        c = Conto();
        int da = 0;
        if (togli) {
            premi([&t] { return t.evidenziato() == TurnoOrdine::Scelta::TogliParola; });
            t.Confermato(); // the highlight stays on it
            ++c.azioni;
            da = k - 2;
        } else {
            t.Confermato(); // "Ricomincia"
            ++c.azioni;
        }
        for (int j = da; j < k; ++j)
            metti(parole.at(j));
        t.Confermato(); // "Conferma"
        ++c.azioni;
        if (!t.completo())
            std::fprintf(stderr, "a mended word-order turn was not completed\n");
        c.azioni += c.passi;
        conti.append(c);
    }
    return misura(conti);
}

// "Chi lavora oggi?" with 300 pupils in 12 classes of 25, in manual scanning with group
// scanning: the presses from the screen's opening to each pupil chosen, as its pages count them.
// With `classeDelPc`, the PC shows that class alone, as the teacher told it on "Alunni".
Misura chiLavora(const QString &classeDelPc = QString())
{
    QStringList scuola;
    for (int i = 0; i < 300; ++i)
        scuola << QStringLiteral("Classe %1").arg(i % 12 + 1);
    QStringList classi;
    const ClassiChiLavora delPc =
        classeDelPc.isEmpty() ? ClassiChiLavora() : ClassiChiLavora({classeDelPc});
    for (int i : delPc.alunniMostrati(scuola))
        classi << scuola.at(i);
    const PagineChiLavora pagine(classi);
    QList<Conto> conti;
    for (int i = 0; i < classi.size(); ++i) {
        Conto c;
        c.azioni = pagine.pressioniPer(i);
        conti.append(c);
    }
    return misura(conti);
}

void stampa(const char *tavola, const char *forma, const Misura &m)
{
    std::printf("%-34s %-8s steps mean %5.2f worst %3d | actions mean %5.2f worst %3d\n", tavola,
                forma, m.mediaPassi, m.peggiorePassi, m.mediaAzioni, m.peggioreAzioni);
}

bool confronta(const char *tavola, const Misura &singola, const Misura &gruppi)
{
    const double quota = 100.0 * gruppi.peggiorePassi / singola.peggiorePassi;
    const double quotaAzioni = 100.0 * gruppi.peggioreAzioni / singola.peggioreAzioni;
    const bool ok = quota <= 60.0;
    std::printf("%-34s group worst / single worst: steps %.0f %% (%s 60 %%), actions %.0f %%\n",
                tavola, quota, ok ? "within" : "OVER", quotaAzioni);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Misura d1 = domande(false);
    const Misura d2 = domande(true);
    const Misura a1 = abbinaScelte(false);
    const Misura a2 = abbinaScelte(true);
    const Misura t1 = abbinaTavole(false);
    const Misura t2 = abbinaTavole(true);
    stampa("13 questions, each choice", "single", d1);
    stampa("13 questions, each choice", "groups", d2);
    std::printf("  (a whole question turn is the walk to its right answer: as each choice)\n");
    stampa("9-row matching, each row", "single", a1);
    stampa("9-row matching, each row", "groups", a2);
    stampa("9-row matching, whole board", "single", t1);
    stampa("9-row matching, whole board", "groups", t2);
    const Misura o1 = ordineScelte(false, kDodiciParole);
    const Misura o2 = ordineScelte(true, kDodiciParole);
    const Misura w1 = ordineTurni(false, kDodiciParole);
    const Misura w2 = ordineTurni(true, kDodiciParole);
    stampa("12-word order, each button", "single", o1);
    stampa("12-word order, each button", "groups", o2);
    stampa("12-word order, whole turn", "single", w1);
    stampa("12-word order, whole turn", "groups", w2);
    const Misura p1 = ordineScelte(false, kOttoParole);
    const Misura p2 = ordineScelte(true, kOttoParole);
    const Misura q1 = ordineTurni(false, kOttoParole);
    const Misura q2 = ordineTurni(true, kOttoParole);
    stampa("8-word order, each button", "single", p1);
    stampa("8-word order, each button", "groups", p2);
    stampa("8-word order, whole turn", "single", q1);
    stampa("8-word order, whole turn", "groups", q2);
    confronta("8-word order", p1, p2);
    const Misura m1 = menu(false);
    const Misura m2 = menu(true);
    stampa("main menu, each entry", "single", m1);
    stampa("main menu, each entry", "groups", m2);
    confronta("main menu", m1, m2);
    stampa("8-word order, last two mended", "restart", rimedio(false, kOttoParole));
    stampa("8-word order, last two mended", "take", rimedio(true, kOttoParole));
    const Misura c = chiLavora();
    std::printf("%-34s %-8s presses mean %5.2f worst %3d (%s 16)\n",
                "Chi lavora oggi?, 300 in 12 classes", "groups", c.mediaAzioni, c.peggioreAzioni,
                c.peggioreAzioni <= 16 ? "within" : "OVER");
    const Misura c1 = chiLavora(QStringLiteral("Classe 1"));
    std::printf("%-34s %-8s presses mean %5.2f worst %3d\n", "Chi lavora oggi?, the PC's class",
                "groups", c1.mediaAzioni, c1.peggioreAzioni);
    bool ok = c.peggioreAzioni <= 16;
    ok = confronta("13 questions", d1, d2) && ok;
    ok = confronta("9-row matching", a1, a2) && ok;
    ok = confronta("12-word order", o1, o2) && ok;

    // With the way out of a group, in presses of the two switches (manual scanning: the steps
    // and the selections): each choice from the start, and each after a wrong group first.
    std::printf("\nWith \"esci dal gruppo\" (presses: steps and selections)\n");
    const struct {
        const char *tavola;
        std::function<Misura(bool, bool, bool)> misura;
    } tavole[] = {
        {"13 questions", [](bool g, bool u, bool s) { return domande(g, u, s); }},
        {"9-row matching", [](bool g, bool u, bool s) { return abbinaScelte(g, u, s); }},
        {"12-word order", [](bool g, bool u, bool s) { return ordineScelte(g, kDodiciParole, u, s); }},
        {"8-word order", [](bool g, bool u, bool s) { return ordineScelte(g, kOttoParole, u, s); }},
        {"main menu", [](bool g, bool u, bool s) { return menu(g, u, s); }},
    };
    std::printf("%-16s %14s %14s %14s | %16s %16s\n", "", "single", "groups", "way out",
                "wrong, groups", "wrong, way out");
    for (const auto &t : tavole) {
        const Misura singola = t.misura(false, false, false);
        const Misura gruppi = t.misura(true, false, false);
        const Misura uscita = t.misura(true, true, false);
        const Misura sbagliato = t.misura(true, false, true);
        const Misura sbagliatoUscita = t.misura(true, true, true);
        std::printf("%-16s %6.2f / %-5d %6.2f / %-5d %6.2f / %-5d | %8.2f / %-5d %8.2f / %-5d\n",
                    t.tavola, singola.mediaAzioni, singola.peggioreAzioni, gruppi.mediaAzioni,
                    gruppi.peggioreAzioni, uscita.mediaAzioni, uscita.peggioreAzioni,
                    sbagliato.mediaAzioni, sbagliato.peggioreAzioni, sbagliatoUscita.mediaAzioni,
                    sbagliatoUscita.peggioreAzioni);
        if (uscita.peggioreAzioni > gruppi.peggioreAzioni ||
            sbagliatoUscita.peggioreAzioni >= sbagliato.peggioreAzioni) {
            std::printf("  the way out costs more on %s\n", t.tavola);
            ok = false;
        }
    }
    const Misura t3 = abbinaTavole(true, true);
    stampa("9-row matching, whole board", "way out", t3);
    const Misura w3 = ordineTurni(true, kDodiciParole, true);
    stampa("12-word order, whole turn", "way out", w3);
    return ok ? 0 : 1;
}

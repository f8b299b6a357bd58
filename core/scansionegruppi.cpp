/*
 * Moves one highlight over groups of choices and, once a group is entered, over the choices in it.
 * The whole position is m_gruppo with m_voce: -1 on the groups, an index inside the group, or the
 * group's size on the way out. successivo() advances it and seleziona() enters, chooses or leaves,
 * while m_passaggi counts the passes over the entered group. What is in play is asked afresh at
 * each call, so assesta() has to follow an action that changes it.
 */
#include "scansionegruppi.h"

#include <iterator>

bool ScansioneGruppi::gruppoInGioco(int g, const InGioco &inGioco) const
{
    for (int v : m_gruppi.at(g))
        if (inGioco(v))
            return true;
    return false;
}

// Looks at each position once, the starting one last: from 2 in a group of four it tries 3, 0, 1,
// 2. So it gives back `da` itself when no other choice is in play. `giro` is only ever set to
// true, and the caller must clear it first.
int ScansioneGruppi::prossimaVoce(int da, const InGioco &inGioco, bool *giro) const
{
    const QList<int> &voci = m_gruppi.at(m_gruppo);
    const int n = int(voci.size());
    int i = da;
    for (int passi = 0; passi < n; ++passi) {
        ++i;
        if (i >= n) {
            i = 0;
            if (giro && da >= 0)
                *giro = true;
        }
        if (inGioco(voci.at(i)))
            return i;
    }
    return -1;
}

int ScansioneGruppi::gruppiInGioco(const InGioco &inGioco, int *ultimo) const
{
    int n = 0;
    for (int g = 0; g < numeroGruppi(); ++g)
        if (gruppoInGioco(g, inGioco)) {
            ++n;
            *ultimo = g;
        }
    return n;
}

bool ScansioneGruppi::entraNellUnico(const InGioco &inGioco)
{
    int g = -1;
    if (!m_conUscita || !attiva() || gruppiInGioco(inGioco, &g) != 1)
        return false;
    // A highlight already on a choice in play stays there, so calling this again does not throw it
    // back to the first choice.
    if (!suiGruppi() && m_gruppo == g && !sullUscita() && inGioco(voce()))
        return true;
    m_gruppo = g;
    m_voce = prossimaVoce(-1, inGioco, nullptr);
    m_passaggi = 0;
    return true;
}

void ScansioneGruppi::ricomincia(const InGioco &inGioco)
{
    m_voce = -1;
    m_passaggi = 0;
    m_gruppo = 0;
    // With nothing in play the highlight rests on group 0.
    for (int g = 0; g < numeroGruppi(); ++g)
        if (gruppoInGioco(g, inGioco)) {
            m_gruppo = g;
            break;
        }
    entraNellUnico(inGioco);
}

void ScansioneGruppi::assesta(const InGioco &inGioco)
{
    if (attiva() && suiGruppi() && !gruppoInGioco(m_gruppo, inGioco))
        successivo(inGioco);
    entraNellUnico(inGioco);
}

QList<QList<int>> ScansioneGruppi::aBlocchi(int voci, int perGruppo)
{
    QList<QList<int>> gruppi;
    for (int i = 0; i < voci; ++i) {
        // `perGruppo` must not be 0; 7 choices by 3 give {0,1,2}, {3,4,5}, {6}.
        if (i % perGruppo == 0)
            gruppi.append(QList<int>());
        gruppi.last().append(i);
    }
    return gruppi;
}

ScansioneGruppi::Esito ScansioneGruppi::successivo(const InGioco &inGioco)
{
    if (!attiva())
        return Esito::Nessuno;
    if (suiGruppi()) {
        const int n = numeroGruppi();
        // Stops short of a full turn, so Nessuno means that no other group has a choice in play.
        for (int passi = 1; passi < n; ++passi) {
            const int g = (m_gruppo + passi) % n;
            if (gruppoInGioco(g, inGioco)) {
                m_gruppo = g;
                return Esito::Gruppo;
            }
        }
        return Esito::Nessuno;
    }
    if (m_conUscita)
        return successivoConUscita(inGioco);
    bool giro = false;
    const int i = prossimaVoce(m_voce, inGioco, &giro);
    // The pass is counted as the highlight wraps: in a group of three entered on its first choice,
    // the third Next wraps and counts 1, the sixth counts 2 and leaves. m_gruppo is kept, so the
    // same group is highlighted.
    if (i < 0 || (giro && ++m_passaggi >= kPassaggi)) {
        m_voce = -1;
        m_passaggi = 0;
        return Esito::Uscito;
    }
    m_voce = i;
    return Esito::Voce;
}

ScansioneGruppi::Esito ScansioneGruppi::successivoConUscita(const InGioco &inGioco)
{
    int unico = -1;
    const bool solo = gruppiInGioco(inGioco, &unico) == 1;
    const QList<int> &voci = m_gruppi.at(m_gruppo);
    const int n = int(voci.size());
    if (!sullUscita()) {
        // The next choice in play of this pass; past the last one, the way out (none in the
        // only group in play: that group wraps round).
        for (int i = m_voce + 1; i < n; ++i)
            if (inGioco(voci.at(i))) {
                m_voce = i;
                return Esito::Voce;
            }
        if (!solo) {
            m_voce = n;
            return Esito::Uscita;
        }
    }
    // Reached from the way out, or past the last choice of the only group in play, whose passes
    // are not counted. Otherwise a group of three gives the way out at the third and seventh Next,
    // and the eighth leaves.
    const int i = prossimaVoce(-1, inGioco, nullptr);
    if (i < 0 || (!solo && ++m_passaggi >= kPassaggi)) {
        m_voce = -1;
        m_passaggi = 0;
        return Esito::Uscito;
    }
    m_voce = i;
    return Esito::Voce;
}

ScansioneGruppi::Esito ScansioneGruppi::seleziona(const InGioco &inGioco)
{
    if (!attiva())
        return Esito::Nessuno;
    if (sullUscita()) {
        m_voce = -1;
        m_passaggi = 0;
        return Esito::Uscito;
    }
    if (suiGruppi()) {
        const int i = prossimaVoce(-1, inGioco, nullptr);
        if (i < 0)
            return Esito::Nessuno;
        // The search from `i` comes back to `i` only when nothing else in the group is in play.
        if (m_conUscita && prossimaVoce(i, inGioco, nullptr) == i) {
            // A group of one choice in play: selecting the group selects the choice.
            m_scelta = m_gruppi.at(m_gruppo).at(i);
            m_passaggi = 0;
            return Esito::Scelta;
        }
        m_voce = i;
        m_passaggi = 0;
        return Esito::Entrato;
    }
    // The choice is read before m_voce is reset, since voce() gives -1 on the groups.
    m_scelta = voce();
    m_voce = -1;
    m_passaggi = 0;
    return Esito::Scelta;
}

QString ScansioneGruppi::nomeGruppo(int g, Forma forma, const QStringList &voci)
{
    static const char *const kFemminile[] = {"prima", "seconda", "terza",  "quarta", "quinta",
                                             "sesta", "settima", "ottava", "nona"};
    static const char *const kMaschile[] = {"primo", "secondo", "terzo",  "quarto", "quinto",
                                            "sesto", "settimo", "ottavo", "nono"};
    const bool femminile = forma != Forma::Gruppo;
    const QString nome = forma == Forma::Riga      ? QStringLiteral("riga")
                         : forma == Forma::Colonna ? QStringLiteral("colonna")
                                                   : QStringLiteral("gruppo");
    QString testo;
    // Groups 0 to 8 have an ordinal, agreeing in gender with the noun; group 9 becomes "riga 10".
    if (g >= 0 && g < int(std::size(kFemminile)))
        testo = QLatin1String(femminile ? kFemminile[g] : kMaschile[g]) + u' ' + nome;
    else
        testo = nome + u' ' + QString::number(g + 1);
    return testo + QStringLiteral(": ") + voci.join(QStringLiteral(", "));
}

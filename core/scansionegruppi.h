#pragma once
// Group scanning (row-column scanning) over a board of many choices: the highlight first moves
// over groups of choices; selecting a group scans the choices in it; after two passes over them
// without a selection the highlight goes back to the groups, on the same group. The board gives
// its groups as lists of choice indices and tells, at each move, which choices are in play; a
// group with none in play is skipped. Qt Core only: the turns and the menu keep one, the screens
// draw it.
//
// With the way out (conUscita), three things change, each saving presses:
//  - after the last choice in play of an entered group the whole group is highlighted again,
//    as the way out ("esci dal gruppo"): selecting it goes back to the groups, on that group;
//    Next goes on to the group's first choice, a new pass;
//  - selecting a group with a single choice in play selects that choice;
//  - while a single group has choices in play the groups are not scanned: the highlight stays
//    within that group, wrapping round its choices, with no way out.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class ScansioneGruppi
{
  public:
    // What a Next or a Select did.
    enum class Esito {
        Nessuno, // nothing to move to or select
        Gruppo,  // the highlight moved to another group
        Entrato, // the group was selected: its first choice in play is highlighted
        Voce,    // the highlight moved to another choice of the group
        Uscito,  // two passes without a selection, or the way out selected: back to the groups
        Scelta,  // the choice highlighted was selected (scelta()); back to the groups
        Uscita,  // the highlight moved onto the way out of the group
    };
    using InGioco = std::function<bool(int)>;

    static constexpr int kPassaggi = 2;

    ScansioneGruppi() = default;
    explicit ScansioneGruppi(QList<QList<int>> gruppi, bool conUscita = false)
        : m_gruppi(std::move(gruppi)), m_conUscita(conUscita)
    {
    }
    bool conUscita() const { return m_conUscita; }

    // What the way out is called when read aloud.
    static QString nomeUscita() { return QStringLiteral("esci dal gruppo"); }

    // What the groups of a board are called: rows, columns, or just groups.
    enum class Forma { Riga, Colonna, Gruppo };
    // What group `g` is called when read aloud: "prima riga: come, dove, quando, chi".
    static QString nomeGruppo(int g, Forma forma, const QStringList &voci);
    // What the whole group highlighted stands for: the group itself, or the way out of it.
    QString nomeCornice(Forma forma, const QStringList &voci) const
    {
        return sullUscita() ? nomeUscita() : nomeGruppo(m_gruppo, forma, voci);
    }

    // Without groups the board keeps single scanning.
    bool attiva() const { return !m_gruppi.isEmpty(); }
    int numeroGruppi() const { return int(m_gruppi.size()); }
    const QList<int> &vociDelGruppo(int g) const { return m_gruppi.at(g); }

    // A new turn: the groups, from the first one with a choice in play.
    void ricomincia(const InGioco &inGioco);
    Esito successivo(const InGioco &inGioco);
    Esito seleziona(const InGioco &inGioco);
    // After a choice has been acted on: a group left without a choice in play gives the
    // highlight to the next group that has one; with the way out, a single group left with
    // choices in play is entered.
    void assesta(const InGioco &inGioco);
    // The choices 0..voci-1 in order, `perGruppo` to a group, the last group possibly shorter.
    static QList<QList<int>> aBlocchi(int voci, int perGruppo);

    // Whether the highlight stands on a whole group, which one, and the choice it stands on
    // within the group (-1 while the groups are scanned).
    bool suiGruppi() const { return m_voce < 0; }
    // The highlight stands on the way out of the entered group.
    bool sullUscita() const { return m_voce >= 0 && m_voce >= int(m_gruppi.at(m_gruppo).size()); }
    // The whole group is highlighted: on the groups, or as the way out.
    bool gruppoAcceso() const { return suiGruppi() || sullUscita(); }
    int gruppo() const { return m_gruppo; }
    // The choice highlighted within the group; -1 on the groups and on the way out.
    int voce() const { return gruppoAcceso() ? -1 : m_gruppi.at(m_gruppo).at(m_voce); }
    // The choice the last Select chose (-1: none yet).
    int scelta() const { return m_scelta; }

  private:
    bool gruppoInGioco(int g, const InGioco &inGioco) const;
    // The next choice in play of the current group after position `da` (-1: from the start),
    // wrapping; -1 when none is.
    int prossimaVoce(int da, const InGioco &inGioco, bool *giro) const;
    // The groups with a choice in play; the last of them in `ultimo`.
    int gruppiInGioco(const InGioco &inGioco, int *ultimo) const;
    // With the way out, a single group in play is entered; true if the highlight stands in it.
    bool entraNellUnico(const InGioco &inGioco);
    Esito successivoConUscita(const InGioco &inGioco);

    QList<QList<int>> m_gruppi;
    int m_gruppo = 0;
    int m_voce = -1; // position within the group, -1 on the groups
    int m_passaggi = 0;
    int m_scelta = -1;
    bool m_conUscita = false;
};

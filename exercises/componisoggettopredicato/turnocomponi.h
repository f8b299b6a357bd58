#pragma once
// The rules of the two compose exercises (subject - predicate, and predicate - subject): one
// record of the subject/predicate list as two cards in random order and two targets; with the
// mouse a card is dropped on a target, by scanning the highlighted card is selected and the
// targets are filled in their order. Qt Core only: the screens render this state.

#include "exercises/comune/turnobase.h"

#include <QString>
#include <array>

struct RegoleComponi {
    QString titoloReport;
    // The target that stands on the left: 0 where targets 0 and 1 read left to right.
    int bersaglioSinistro = 0;
    // Scanning rules: the targets are filled in their order and the highlight picks the card.
    bool scansione = false;
    // The list's first field is loaded into the records' predicate and the second into their
    // subject.
    bool campiScambiati = false;
};

class TurnoComponi : public TurnoBase
{
    Q_OBJECT
  public:
    static constexpr int kCarte = 2;

    TurnoComponi(const QList<Frase> &frasi, Casuale &casuale, RegoleComponi regole,
                 QObject *parent = nullptr);

    void NuovoTurno() override;
    void ScombiccheraPosti();

    // Mouse: the card `carta` dropped on target `bersaglio`. False when nothing happened.
    bool trascina(int carta, int bersaglio);
    // Scanning: Select on the highlighted card, or the next turn once this one is complete.
    void Confermato() override;
    // Scanning: Next (Space, an arrow key, or the automatic step).
    void successivo() override;

    const RegoleComponi &regole() const { return m_regole; }
    const QString &carta(int i) const { return m_carte.at(size_t(i)); }
    const QString &bersaglio(int i) const { return m_bersagli.at(size_t(i)); }
    // A card placed (mouse: disabled, it can no longer be dragged).
    bool posta(int i) const { return m_poste.at(size_t(i)); }
    // 0: left, 1: right.
    int latoCarta(int i) const { return m_latoCarta.at(size_t(i)); }
    int latoBersaglio(int i) const { return i == m_regole.bersaglioSinistro ? 0 : 1; }
    qint16 PartiInserite() const { return m_partiInserite; }
    qint16 IndiceScansione() const { return m_indiceScansione; }
    // Scanning: the caption band that marks the target to fill next (-1: none).
    int bandaAccesa() const;
    bool evidenziatoreVisibile() const { return m_evidenziatoreVisibile; }
    bool completo() const { return avantiAcceso(); }

  private:
    void completa();
    QString rigaReport() const;

    RegoleComponi m_regole;
    std::array<QString, kCarte> m_carte;
    std::array<QString, kCarte> m_bersagli;
    std::array<bool, kCarte> m_poste{};
    std::array<int, kCarte> m_latoCarta{{0, 1}};
    qint16 m_partiInserite = 0;
    qint16 m_indiceScansione = 0;
    bool m_evidenziatoreVisibile = false;
};

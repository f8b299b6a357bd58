#pragma once
// The screen of composing subject, predicate and expansion, in its mouse form (cards dragged on
// the targets, a new background at every sentence) and its scanning form (one highlight frame on
// the target to fill, one on the highlighted card). Both list the completed sentences below.
// It renders the turn and forwards drops and keys to it.

#include "exercises/comune/schermoesercizio.h"
#include "turnocomponiespansione.h"

#include <array>

class BersaglioRilascio;
class CartaTrascinabile;
class Evidenziatore;
class QLabel;
class QListWidget;

class SchermoComponiEspansione : public SchermoEsercizio
{
    Q_OBJECT
  public:
    SchermoComponiEspansione(ContestoEsercizio &contesto, bool scansione);

    // A drop of card `carta` on target `bersaglio`, as the drag and drop delivers it.
    void dropSuBersaglio(int carta, int bersaglio);

    TurnoComponiEspansione *turno() const { return m_turno; }
    CartaTrascinabile *carta(int i) const { return m_carte.at(size_t(i)); }
    BersaglioRilascio *bersaglio(int i) const { return m_bersagli.at(size_t(i)); }
    QLabel *didascalia(int i) const { return m_didascalie.at(size_t(i)); }
    QListWidget *elencoFrasi() const { return m_elencoFrasi; }
    // Scanning only (null on the mouse screen): around the target to fill, around the card.
    Evidenziatore *evidenziatoreBersaglio() const { return m_evidenziatoreBersaglio; }
    Evidenziatore *evidenziatoreCarta() const { return m_evidenziatoreCarta; }
    QWidget *sceltaEvidenziata() const override;

  protected:
    void aggiorna() override;

  private:
    TurnoComponiEspansione *m_turno;
    std::array<CartaTrascinabile *, TurnoComponiEspansione::kParti> m_carte{};
    std::array<BersaglioRilascio *, TurnoComponiEspansione::kParti> m_bersagli{};
    std::array<QLabel *, TurnoComponiEspansione::kParti> m_didascalie{};
    QListWidget *m_elencoFrasi = nullptr;
    Evidenziatore *m_evidenziatoreBersaglio = nullptr;
    Evidenziatore *m_evidenziatoreCarta = nullptr;
};

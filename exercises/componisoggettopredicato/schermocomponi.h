#pragma once
// The screen of the compose exercises, in its mouse form (drag and drop) and its scanning form
// (highlight frame, caption bands, key sinks). It renders the turn and forwards drops to it.

#include "exercises/comune/schermoesercizio.h"
#include "turnocomponi.h"

#include <QColor>
#include <array>

class BersaglioRilascio;
class CartaTrascinabile;
class Evidenziatore;
class QLabel;

struct AspettoComponi {
    QString nome; // Form1, Form1s, ...
    RegoleComponi regole;
    QColor sfondo;
    QColor coloreBersaglioSinistro;
    QColor coloreBersaglioDestro;
    QString didascaliaSinistra;
    QString didascaliaDestra;
    QString istruzione;
};

class SchermoComponi : public SchermoEsercizio
{
    Q_OBJECT
  public:
    SchermoComponi(ContestoEsercizio &contesto, AspettoComponi aspetto);

    // A drop of card `carta` on target `bersaglio`, as the drag and drop delivers it.
    void dropSuBersaglio(int carta, int bersaglio);

    TurnoComponi *turno() const { return m_turno; }
    CartaTrascinabile *carta(int i) const { return m_carte.at(size_t(i)); }
    BersaglioRilascio *bersaglio(int i) const { return m_bersagli.at(size_t(i)); }
    QLabel *didascalia(int lato) const { return m_didascalie.at(size_t(lato)); }
    QLabel *istruzione() const { return m_istruzione; }
    Evidenziatore *evidenziatoreCarta() const { return m_evidenziatoreCarta; }
    QWidget *sceltaEvidenziata() const override;

  protected:
    void aggiorna() override;

  private:
    AspettoComponi m_aspetto;
    TurnoComponi *m_turno;
    Evidenziatore *m_evidenziatoreCarta = nullptr;
    std::array<CartaTrascinabile *, 2> m_carte{};
    std::array<BersaglioRilascio *, 2> m_bersagli{};
    std::array<QLabel *, 2> m_didascalie{}; // by side: 0 left, 1 right
    QLabel *m_istruzione = nullptr;
};

#pragma once
// The screen of the matching exercise, in its mouse form (subject cards dragged onto predicate
// rows) and its scanning form (the subjects taken from the top row down, two highlight frames,
// the key sinks). It renders the board and forwards drops, keys and the options panel to it.

#include "exercises/comune/schermoesercizio.h"
#include "turnoabbina.h"

#include <array>

class BersaglioRilascio;
class CartaTrascinabile;
class Evidenziatore;
class PannelloCoprente;
class QAction;
class QLabel;
class QPushButton;
class QScrollBar;

class SchermoAbbina : public SchermoEsercizio
{
    Q_OBJECT
  public:
    SchermoAbbina(ContestoEsercizio &contesto, bool scansione);

    // A drop of card `carta` on predicate row `bersaglio`, as the drag and drop delivers it.
    void dropSuBersaglio(int carta, int bersaglio);

    TurnoAbbina *turno() const { return m_turno; }
    CartaTrascinabile *carta(int i) const { return m_carte.at(size_t(i)); }
    BersaglioRilascio *bersaglio(int i) const { return m_bersagli.at(size_t(i)); }
    Evidenziatore *evidenziatoreCarta() const { return m_evidenziatoreCarta; }
    Evidenziatore *evidenziatoreBersaglio() const { return m_evidenziatoreBersaglio; }
    // Group scanning: the frame around the group of rows highlighted whole; null without group
    // scanning.
    Evidenziatore *evidenziatoreGruppo() const { return m_evidenziatoreGruppo; }
    QWidget *sceltaEvidenziata() const override;
    QString fraseDaLeggere() const override;

    // The options panel and its controls.
    QAction *voceOpzioni() const { return m_voceOpzioni; }
    PannelloCoprente *pannelloOpzioni() const { return m_pannelloOpzioni; }
    QScrollBar *barraRighe() const { return m_barraRighe; }
    QLabel *etichettaRighe() const { return m_etichettaRighe; }
    QPushButton *pulsanteChiudiOpzioni() const { return m_pulsanteChiudiOpzioni; }

  protected:
    void aggiorna() override;

  private:
    void creaOpzioni();
    void mostraGruppo();
    void apriOpzioni();
    void chiudiOpzioni();

    bool m_scansione;
    TurnoAbbina *m_turno;
    Evidenziatore *m_evidenziatoreCarta = nullptr;
    Evidenziatore *m_evidenziatoreBersaglio = nullptr;
    Evidenziatore *m_evidenziatoreGruppo = nullptr;
    std::array<CartaTrascinabile *, TurnoAbbina::kRighe> m_carte{};
    std::array<BersaglioRilascio *, TurnoAbbina::kRighe> m_bersagli{};
    QAction *m_voceOpzioni = nullptr;
    PannelloCoprente *m_pannelloOpzioni = nullptr;
    QLabel *m_didascaliaOpzioni = nullptr;
    QScrollBar *m_barraRighe = nullptr;
    QLabel *m_etichettaRighe = nullptr;
    QPushButton *m_pulsanteChiudiOpzioni = nullptr;
};

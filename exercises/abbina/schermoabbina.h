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

    // A drop of card `carta` on predicate row `riga`, as the drag and drop delivers it.
    void dropSuRiga(int carta, int riga);

    TurnoAbbina *turno() const { return m_turno; }
    CartaTrascinabile *Label3(int i) const { return m_carte.at(size_t(i)); }
    BersaglioRilascio *Label4(int i) const { return m_righe.at(size_t(i)); }
    Evidenziatore *evidenziatoreSoggetto() const { return m_evidenziatoreSoggetto; }
    Evidenziatore *evidenziatoreRiga() const { return m_evidenziatoreRiga; }
    QWidget *sceltaEvidenziata() const override;
    QString fraseDaLeggere() const override;

    // The options panel and its controls.
    QAction *mnuOpzioni() const { return m_mnuOpzioni; }
    PannelloCoprente *pannelloOpzioni() const { return m_opzioni; }
    QScrollBar *HScroll1() const { return m_hscroll1; }
    QLabel *Label1() const { return m_label1; }
    QPushButton *Command4() const { return m_command4; }

  protected:
    void aggiorna() override;

  private:
    void creaOpzioni();
    void apriOpzioni();
    void chiudiOpzioni();

    bool m_scansione;
    TurnoAbbina *m_turno;
    Evidenziatore *m_evidenziatoreSoggetto = nullptr;
    Evidenziatore *m_evidenziatoreRiga = nullptr;
    std::array<CartaTrascinabile *, TurnoAbbina::kRighe> m_carte{};
    std::array<BersaglioRilascio *, TurnoAbbina::kRighe> m_righe{};
    QAction *m_mnuOpzioni = nullptr;
    PannelloCoprente *m_opzioni = nullptr;
    QLabel *m_didascaliaOpzioni = nullptr;
    QScrollBar *m_hscroll1 = nullptr;
    QLabel *m_label1 = nullptr;
    QPushButton *m_command4 = nullptr;
};

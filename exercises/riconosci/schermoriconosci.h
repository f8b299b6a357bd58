#pragma once
// The screen of the recognition exercises, in its mouse form (a click on a part of the sentence)
// and its scanning form (the pointer bar under the sentence, the key sinks). It draws the three
// parts touching one another in the font the resizer gives them, tells the turn how wide they
// came out, and renders the turn's state.

#include "exercises/comune/schermoesercizio.h"
#include "turnoriconosci.h"

#include <QColor>
#include <array>

class Etichetta;
class QFrame;
class QLabel;
class QListWidget;

struct AspettoRiconosci {
    QString nome; // Form4, Form4s, ...
    RegoleRiconosci regole;
    TipoLista tipoLista = TipoLista::Soggetto;
    QColor sfondo;
    QString istruzione;
};

class SchermoRiconosci : public SchermoEsercizio
{
    Q_OBJECT
  public:
    SchermoRiconosci(ContestoEsercizio &contesto, AspettoRiconosci aspetto);

    TurnoRiconosci *turno() const { return m_turno; }
    // The three parts of the sentence by their number 0, 1, 2 (objectNames Et1, Et2, et3).
    Etichetta *parte(int i) const { return m_parti.at(size_t(i)); }
    QLabel *istruzione() const { return m_istruzione; }
    QListWidget *elencoParti() const { return m_elencoParti; }
    // The highlight, the pointer bar under the sentence; null on a mouse screen.
    QFrame *evidenziatore() const { return m_evidenziatore; }
    QWidget *sceltaEvidenziata() const override;
    QString fraseDaLeggere() const override;
    // A position in the screen's units (1/1440 inch at design size) in pixels at the current
    // width of the window.
    int inPixel(int unita) const;

  protected:
    void aggiorna() override;

  private:
    // The parts' font, their widths given to the turn and their places.
    void disponiParti();

    AspettoRiconosci m_aspetto;
    TurnoRiconosci *m_turno;
    std::array<Etichetta *, TurnoRiconosci::kParti> m_parti{};
    QLabel *m_istruzione = nullptr;
    QListWidget *m_elencoParti = nullptr;
    QFrame *m_evidenziatore = nullptr;
};

#pragma once
// The screen of "which question the expansion answers", in its mouse form (a click on a
// question button answers) and its scanning form (the highlight is the button's colour). It
// renders the turn and forwards clicks to it.

#include "exercises/comune/schermoesercizio.h"
#include "turnodomande.h"

#include <array>

class EtichettaAdattata;
class Evidenziatore;
class QPushButton;

class SchermoDomande : public SchermoEsercizio
{
    Q_OBJECT
  public:
    SchermoDomande(ContestoEsercizio &contesto, bool scansione);

    TurnoDomande *turno() const { return m_turno; }
    EtichettaAdattata *riquadroFrase() const { return m_riquadroFrase; }
    EtichettaAdattata *riquadroEspansione() const { return m_riquadroEspansione; }
    QPushButton *pulsanteDomanda(int i) const { return m_pulsantiDomanda.at(size_t(i)); }
    // Group scanning: the frame around the row highlighted whole; null without group scanning.
    Evidenziatore *evidenziatoreGruppo() const { return m_evidenziatoreGruppo; }
    QWidget *sceltaEvidenziata() const override;
    QString fraseDaLeggere() const override;
    // Where question button i stands at the design size.
    static QRect progettoPulsante(int i);

  protected:
    void aggiorna() override;
    QString avvisoLista() const override;

  private:
    void mostraGruppo();

    TurnoDomande *m_turno;
    EtichettaAdattata *m_riquadroFrase = nullptr;
    EtichettaAdattata *m_riquadroEspansione = nullptr;
    std::array<QPushButton *, TurnoDomande::kPulsanti> m_pulsantiDomanda{};
    Evidenziatore *m_evidenziatoreGruppo = nullptr;
};

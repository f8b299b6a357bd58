#pragma once
// The screen of "which question the expansion answers", in its mouse form (a click on a
// question button answers) and its scanning form (the highlight is the button's colour). It
// renders the turn and forwards clicks to it.

#include "exercises/comune/schermoesercizio.h"
#include "turnodomande.h"

#include <array>

class EtichettaAdattata;
class QPushButton;

class SchermoDomande : public SchermoEsercizio
{
    Q_OBJECT
  public:
    SchermoDomande(ContestoEsercizio &contesto, bool scansione);

    TurnoDomande *turno() const { return m_turno; }
    EtichettaAdattata *EtArticoli() const { return m_etArticoli; }
    EtichettaAdattata *EtEspansione() const { return m_etEspansione; }
    QPushButton *Command1(int i) const { return m_pulsanti.at(size_t(i)); }
    QWidget *sceltaEvidenziata() const override;
    QString fraseDaLeggere() const override;
    // Where question button i stands at the design size.
    static QRect progettoPulsante(int i);

  protected:
    void aggiorna() override;
    QString avvisoLista() const override;

  private:
    TurnoDomande *m_turno;
    EtichettaAdattata *m_etArticoli = nullptr;
    EtichettaAdattata *m_etEspansione = nullptr;
    std::array<QPushButton *, TurnoDomande::kPulsanti> m_pulsanti{};
};

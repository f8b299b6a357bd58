#pragma once
// The expansion-list editor: a minimal sentence, an expansion and the question word it answers,
// chosen with one of thirteen buttons; the commands sit in the menu bar.

#include "editors/vistamodello.h"
#include "lists/domande.h"

#include <QMainWindow>
#include <array>

class ControlloItaliano;
class EssResizer;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
struct StatoApplicazione;

class Form10 : public QMainWindow
{
    Q_OBJECT
  public:
    static const QSize kProgetto;

    explicit Form10(StatoApplicazione &stato);

    ModelloEditor &modello() { return m_vista->modello(); }
    void impostaScegliFile(ScegliFile scegli);

    // The menu's commands.
    void creaNuovoFile();
    void modificaFileEsistente();
    void salvaFile();
    // "Esci": asks before dropping unsaved work, then asks for the list editor.
    void tornaAllEditor();
    void scegliDomanda(int i);

    QLineEdit *casellaFraseMinima() const { return m_vista->casella(0); }
    QLineEdit *casellaEspansione() const { return m_vista->casella(1); }
    // The question word the expansion answers, as the question buttons choose it.
    QLabel *etichettaDomanda() const { return m_etichettaDomanda; }
    QLabel *etichettaPosizione() const { return m_vista->etichettaPosizione(); }
    QScrollBar *barra() const { return m_vista->barra(); }
    QPushButton *pulsanteDomanda(int i) const { return m_pulsantiDomanda.at(size_t(i)); }
    QPushButton *pulsanteAccettaNuova() const { return m_vista->pulsanteAccettaNuova(); }
    QPushButton *pulsanteAccettaModifica() const { return m_vista->pulsanteAccettaModifica(); }
    QPushButton *pulsanteControlla() const { return m_vista->pulsanteControlla(); }
    VistaModello *vista() const { return m_vista; }
    // The check of the teacher's Italian, as chosen on the list editor's start view.
    ControlloItaliano *controlloItaliano() const { return m_controlloItaliano; }

  Q_SIGNALS:
    void richiestoEditor();

  private:
    QWidget *m_superficie;
    QLabel *m_etichettaDomanda;
    std::array<QPushButton *, kNumeroDomande> m_pulsantiDomanda{};
    VistaModello *m_vista;
    EssResizer *m_resizer = nullptr;
    ControlloItaliano *m_controlloItaliano;
};

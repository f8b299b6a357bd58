#pragma once
// The teacher's screen for the input settings: input mode, automatic-scanning pace, highlight
// colour and pointer, and below them the switch-access settings (acceptance time, pause after a
// selection, first-step wait, read aloud). Every change goes into the records at once; "Esci"
// writes the files.

#include <QMainWindow>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct StatoApplicazione;

class FormConfigura : public QMainWindow
{
    Q_OBJECT
  public:
    explicit FormConfigura(StatoApplicazione &stato);

    void ImpostaConfigurazioni();
    // "Esci": writes the settings files, then asks for the main menu.
    void salvaETornaAlMenu();
    static QString testoVelocita(qint16 velocita);
    static QString testoAccettazione(qint16 decimi);
    static QString testoPausa(qint16 decimi);
    static QString testoAttesa(qint16 volte);
    // Whether a speech engine can read the choices aloud on this machine.
    static bool letturaDisponibile();

    QRadioButton *Option4(int i) const { return m_option4.at(size_t(i)); }
    QCheckBox *CheckDisabilitaMousePersonalizzato() const { return m_cursore; }
    QLabel *Label7() const { return m_label7; }
    QScrollBar *HScroll3() const { return m_hscroll3; }
    QPushButton *Command1() const { return m_command1; }
    QScrollBar *barraAccettazione() const { return m_accettazione; }
    QScrollBar *barraPausa() const { return m_pausa; }
    QScrollBar *barraAttesa() const { return m_attesa; }
    QLabel *etichettaAccettazione() const { return m_testoAccettazione; }
    QLabel *etichettaPausa() const { return m_testoPausa; }
    QLabel *etichettaAttesa() const { return m_testoAttesa; }
    QCheckBox *checkLettura() const { return m_lettura; }
    QLabel *notaLettura() const { return m_notaLettura; }

  Q_SIGNALS:
    void richiestoMenu();

  protected:
    void showEvent(QShowEvent *e) override;

  private:
    void mostraModalita();
    void sceltaColore();
    void mostraColore();
    void creaAccesso(QWidget *cornice);
    void mostraAccesso();

    StatoApplicazione &m_stato;
    std::array<QRadioButton *, 4> m_option4{};
    QCheckBox *m_cursore = nullptr;
    QLabel *m_label7 = nullptr;
    QScrollBar *m_hscroll3 = nullptr;
    QPushButton *m_command1 = nullptr;
    QLabel *m_ricevente = nullptr; // receives the colour chosen in the dialog
    QLabel *m_testoAccettazione = nullptr;
    QScrollBar *m_accettazione = nullptr;
    QLabel *m_testoPausa = nullptr;
    QScrollBar *m_pausa = nullptr;
    QLabel *m_testoAttesa = nullptr;
    QScrollBar *m_attesa = nullptr;
    QCheckBox *m_lettura = nullptr;
    QLabel *m_notaLettura = nullptr;
};

// Shows the standard colour dialog: solid colours, starting on black, with 16 custom colours
// that start black at every opening. On confirmation the receiver's text colour takes the
// chosen colour.
bool ScegliColore(QWidget *owner, QLabel *ricevente);

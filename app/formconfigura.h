#pragma once
// The teacher's screen for the input settings: input mode, automatic-scanning pace, highlight
// colour and pointer. Every change goes into the record at once; "Esci" writes the file.

#include <QMainWindow>
#include <array>

class Navigazione;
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
    FormConfigura(StatoApplicazione &stato, Navigazione &navigazione);

    void ImpostaConfigurazioni();
    void esci();
    static QString testoVelocita(qint16 velocita);

    QRadioButton *Option4(int i) const { return m_option4.at(size_t(i)); }
    QCheckBox *CheckDisabilitaMousePersonalizzato() const { return m_cursore; }
    QLabel *Label7() const { return m_label7; }
    QScrollBar *HScroll3() const { return m_hscroll3; }
    QPushButton *Command1() const { return m_command1; }

  protected:
    void showEvent(QShowEvent *e) override;

  private:
    void mostraModalita();
    void sceltaColore();
    void mostraColore();

    StatoApplicazione &m_stato;
    Navigazione &m_navigazione;
    std::array<QRadioButton *, 4> m_option4{};
    QCheckBox *m_cursore = nullptr;
    QLabel *m_label7 = nullptr;
    QScrollBar *m_hscroll3 = nullptr;
    QPushButton *m_command1 = nullptr;
    QLabel *m_ricevente = nullptr; // receives the colour chosen in the dialog
};

// Shows the standard colour dialog: solid colours, starting on black, with 16 custom colours
// that start black at every opening. On confirmation the receiver's text colour takes the
// chosen colour.
bool ScegliColore(QWidget *owner, QLabel *ricevente);

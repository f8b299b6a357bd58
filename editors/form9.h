#pragma once
// The list editor: a start view with one button per kind of list, each opening a panel that
// covers the screen; the expansion lists have a screen of their own (Form10).

#include "editors/operazionifile.h"

#include <QMainWindow>

class EssResizer;
class PannelloLista;
class QPushButton;
struct StatoApplicazione;

class Form9 : public QMainWindow
{
    Q_OBJECT
  public:
    static const QSize kProgetto;

    explicit Form9(StatoApplicazione &stato);

    // Every panel's open and save dialog.
    void impostaScegliFile(const ScegliFile &scegli);

    PannelloLista *Frame1() const { return m_frame1; } // word order
    PannelloLista *Frame2() const { return m_frame2; } // subject and predicate
    PannelloLista *Frame3() const { return m_frame3; } // three parts

    // The start-view buttons: Command9, Command11, Command21, Command22, Command23, Command24.
    QPushButton *pulsanteAvvio(int i) const { return m_avvio.at(i); }

    // "Esci": asks, then asks for the main menu.
    void tornaAlMenu();

  Q_SIGNALS:
    void richiestoEditorEspansioni();
    // "Informazioni": the about message over this screen, which stays.
    void richiestoAbout();
    void richiestoMenu();

  private:
    void apriPannello(PannelloLista *pannello);

    StatoApplicazione &m_stato;
    QWidget *m_superficie;
    QList<QPushButton *> m_avvio;
    PannelloLista *m_frame1 = nullptr;
    PannelloLista *m_frame2 = nullptr;
    PannelloLista *m_frame3 = nullptr;
    EssResizer *m_resizer = nullptr;
};

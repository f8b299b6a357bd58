#pragma once
// How a screen opens another without knowing it: every screen is given this and asks it for the
// next screen; only the navigator behind it knows the screens. Each call shows the new screen
// and closes `da`, the screen that asked (a null `da` closes nothing).

#include <QtGlobal>

class QWidget;

class Navigazione
{
  public:
    virtual ~Navigazione() = default;

    // Back to a main menu built afresh.
    virtual void tornaAlMenu(QWidget *da) = 0;
    virtual QWidget *mostraMenu(QWidget *da) = 0;
    virtual QWidget *mostraConfigura(QWidget *da) = 0;
    virtual QWidget *mostraInfo(QWidget *da) = 0;
    virtual QWidget *mostraEditor(QWidget *da) = 0;
    // The expansion-list editor, reached from the list editor.
    virtual QWidget *mostraEditorEspansioni(QWidget *) { return nullptr; }
    // The about message box over `da`; `da` stays.
    virtual void mostraInformazioni(QWidget *) {}
    // Opens the documentation with the desktop's application; `da` stays.
    virtual void apriDocumentazione(QWidget *da) = 0;
    // Entry 0..7 of the main menu opens its exercise for the input mode; entry 8 writes the
    // settings and ends the program.
    virtual QWidget *AvviaEsercizi(qint16 indice, QWidget *menu) = 0;
};

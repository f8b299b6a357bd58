#pragma once
// The list editor: a start view with one button per kind of list, each opening a panel that
// covers the screen; the expansion lists have a screen of their own (Form10).

#include "editors/operazionifile.h"
#include "lists/tipilista.h"

#include <QMainWindow>

class ControlloItaliano;
class EssResizer;
class PannelloLista;
class QCheckBox;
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

    PannelloLista *pannelloOrdine() const { return m_pannelloOrdine; }
    PannelloLista *pannelloSoggettoPredicato() const { return m_pannelloSoggettoPredicato; }
    // Subject, predicate and compose lists, one kind at a time.
    PannelloLista *pannelloTreParti() const { return m_pannelloTreParti; }

    // The start-view button that opens the editor of lists of `tipo`.
    QPushButton *pulsanteApri(TipoLista tipo) const;

    // "Esci": asks, then asks for the main menu.
    void tornaAlMenu();

    // "Controlla l'italiano delle frasi": the underline in every panel's boxes and their
    // "Controlla la lista"; off until the teacher turns it on.
    QCheckBox *casellaControllo() const { return m_casellaControllo; }
    ControlloItaliano *controlloItaliano() const { return m_controlloItaliano; }

  Q_SIGNALS:
    void richiestoEditorEspansioni();
    // "Informazioni": the about message over this screen, which stays.
    void richiestoAbout();
    void richiestoMenu();

  private:
    // The panel that edits lists of `tipo`; none for the expansions.
    PannelloLista *pannelloDi(TipoLista tipo) const;
    void applicaControllo();

    StatoApplicazione &m_stato;
    QWidget *m_superficie;
    QList<QPushButton *> m_pulsantiApri; // in the order of the start view
    PannelloLista *m_pannelloOrdine = nullptr;
    PannelloLista *m_pannelloSoggettoPredicato = nullptr;
    PannelloLista *m_pannelloTreParti = nullptr;
    EssResizer *m_resizer = nullptr;
    ControlloItaliano *m_controlloItaliano;
    QCheckBox *m_casellaControllo;
};

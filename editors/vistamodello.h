#pragma once
// The view over the editing model that every editor shares: the boxes that show and take a row's
// fields, the browse scroll bar, the position label and the two accept buttons, and the commands
// that start, open, save and close a list through them. Each editor places the controls where
// its screen has them and hands them over; the view gives them their texts and fonts and draws
// them from the model. What an editor shows besides, it draws when the view says `aggiornata()`.

#include "editors/controllolista.h"
#include "editors/modelloeditor.h"
#include "editors/operazionifile.h"

#include <QList>
#include <QObject>

class Ortografia;
class OrtografiaLista;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

struct ControlliVista {
    QList<QLineEdit *> caselle; // the typed fields, in field order
    QLabel *scelta = nullptr;   // the last field, when buttons choose it instead of the keys
    QScrollBar *barra = nullptr;
    QLabel *posizione = nullptr;
    QPushButton *accettaNuova = nullptr;
    QPushButton *accettaModifica = nullptr;
    QPushButton *controlla = nullptr; // "Controlla la lista", shown while the Italian is checked
};

class VistaModello : public QObject
{
    Q_OBJECT
  public:
    // Messages and dialogs open over `schermo`, which owns the view.
    VistaModello(TipoLista tipo, QString cartellaProgramma, ControlliVista controlli,
                 QWidget *schermo);

    ModelloEditor &modello() { return m_modello; }
    const ModelloEditor &modello() const { return m_modello; }
    void impostaScegliFile(ScegliFile scegli) { m_scegli = std::move(scegli); }
    // Where the dialogs open: the folder of the kind being edited.
    QString cartella() const;
    // The expansion editor shows "Accetta modifica" alone before a list is started; there it
    // does nothing.
    void mostraModificaSenzaLista() { m_modificaSenzaLista = true; }

    // A list is started or opened, and not closed since.
    bool inModifica() const { return m_inModifica; }
    // What the boxes hold, in field order.
    QStringList inseriti() const;
    // Sentences accepted since the last save, or text typed and not yet accepted.
    bool lavoroNonSalvato() const;
    // True when nothing unsaved would go, or the teacher agrees to let it go.
    bool confermaAbbandono();

    // "Creo un nuovo file", "Modifico un file esistente" and their menu entries: true when a list
    // is now being edited. Both ask first when unsaved work would go.
    bool nuovaLista();
    bool apriListaEsistente();
    void salva();
    void accettaNuova();
    void accettaModifica();
    // "Chiudi": the editing ends and the boxes are emptied, after asking about unsaved work;
    // false when the teacher keeps it.
    bool chiudi();
    // The editing ends without a question: the panel opens again before any start button.
    void fermaModifica();
    // Draws the model: boxes, scroll bar, position label and accept buttons.
    void aggiorna();

    // The teacher's Italian is checked: the boxes underline what the dictionaries do not know
    // and "Controlla la lista" is shown. Null: neither, as without the check.
    void impostaOrtografia(Ortografia *ortografia);
    bool controlloAttivo() const { return m_controlloAttivo; }
    OrtografiaLista *ortografiaLista() const { return m_ortografia; }
    // What "Controlla la lista" finds in the sentences accepted so far; nothing is changed.
    QList<Rilievo> rilievi() const;
    // "Controlla la lista": the findings in a dialog, and the sentence the teacher chooses shown.
    void controllaLista();
    // Shows the finding's sentence, its box focused and the finding selected; false when the
    // teacher keeps text not yet accepted instead.
    bool vaiARilievo(const Rilievo &rilievo);

    QLineEdit *casella(int i) const { return m_controlli.caselle.at(i); }
    QScrollBar *barra() const { return m_controlli.barra; }
    QLabel *etichettaPosizione() const { return m_controlli.posizione; }
    QPushButton *pulsanteAccettaNuova() const { return m_controlli.accettaNuova; }
    QPushButton *pulsanteAccettaModifica() const { return m_controlli.accettaModifica; }
    QPushButton *pulsanteControlla() const { return m_controlli.controlla; }

  Q_SIGNALS:
    // The controls were drawn anew from the model.
    void aggiornata();
    // A list was started or opened.
    void modificaIniziata();

  private:
    void iniziaModifica();
    void sincronizzaBarra();
    void mostraRiga();
    // Shows a refused sentence's message and gives the keys back to the boxes; true when there
    // was one.
    bool rifiutata(const QString &errore);

    ModelloEditor m_modello;
    QString m_cartellaProgramma;
    ControlliVista m_controlli;
    QWidget *m_schermo;
    ScegliFile m_scegli;
    bool m_inModifica = false;
    bool m_modificaSenzaLista = false;
    OrtografiaLista *m_ortografia;
    bool m_controlloAttivo = false;
};

#pragma once
// A panel of the list editor: the start buttons, the input boxes, the browse scroll bar and the
// accept, save and close buttons over one editing model. The word-order panel has one box, the
// subject/predicate panel two, the three-part panel three; the model holds every rule and the
// view over it draws the boxes and the browsing.

#include "editors/vistamodello.h"

#include <QGroupBox>
#include <QList>

class EssResizer;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The names of a panel's controls, as the screen calls them.
struct NomiPannello {
    const char *pannello;
    const char *titolo;
    const char *nuovo;
    const char *esistente;
    const char *aiuto;
    QList<const char *> caselle;
    QList<const char *> suggerimenti; // tool tips of the boxes
    const char *barra;
    const char *posizione;
    const char *accettaNuova;
    const char *accettaModifica;
    const char *salva;
    const char *chiudi;
    const char *controlla; // "Controlla la lista"
};

class PannelloLista : public QGroupBox
{
    Q_OBJECT
  public:
    static const QSize kProgetto;

    PannelloLista(const NomiPannello &nomi, TipoLista tipo, QString cartellaProgramma,
                  bool cursorePersonalizzato, QWidget *parent);

    ModelloEditor &modello() { return m_vista->modello(); }
    const ModelloEditor &modello() const { return m_vista->modello(); }
    void impostaScegliFile(ScegliFile scegli) { m_vista->impostaScegliFile(std::move(scegli)); }

    // Covers the screen with the panel, before any start button; the three-part panel takes
    // its kind and caption here.
    void apri(TipoLista tipo, const QString &titolo);
    bool inModifica() const { return m_vista->inModifica(); }
    // Sentences accepted since the last save, or text typed and not yet accepted.
    bool lavoroNonSalvato() const { return m_vista->lavoroNonSalvato(); }

    // The commands of the start buttons and of "Chiudi"; the view has the others.
    void creoNuovoFile();
    void modificoFileEsistente();
    void chiudi();

    QLineEdit *casella(int i) const { return m_vista->casella(i); }
    QScrollBar *barra() const { return m_vista->barra(); }
    QLabel *etichettaPosizione() const { return m_vista->etichettaPosizione(); }
    QLabel *etichettaAiuto() const { return m_aiuto; }
    QPushButton *pulsanteNuovo() const { return m_nuovo; }
    QPushButton *pulsanteEsistente() const { return m_esistente; }
    QPushButton *pulsanteAccettaNuova() const { return m_vista->pulsanteAccettaNuova(); }
    QPushButton *pulsanteAccettaModifica() const { return m_vista->pulsanteAccettaModifica(); }
    QPushButton *pulsanteSalva() const { return m_salva; }
    QPushButton *pulsanteChiudi() const { return m_chiudi; }
    QPushButton *pulsanteControlla() const { return m_vista->pulsanteControlla(); }
    VistaModello *vista() const { return m_vista; }

    static QString testoAiuto(TipoLista tipo, bool nuovo);

  private:
    // Draws what the view leaves to the panel: the help, the position label and the save button.
    void aggiornaControlli();

    QPushButton *m_nuovo;
    QPushButton *m_esistente;
    QLabel *m_aiuto;
    QPushButton *m_salva;
    QPushButton *m_chiudi;
    VistaModello *m_vista;
    EssResizer *m_resizer;
};

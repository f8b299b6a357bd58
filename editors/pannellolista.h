#pragma once
// A panel of the list editor: the start buttons, the input boxes, the browse scroll bar and the
// accept, save and close buttons over one editing model. The word-order panel has one box, the
// subject/predicate panel two, the three-part panel three; the model holds every rule.

#include "editors/modelloeditor.h"
#include "editors/operazionifile.h"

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
};

class PannelloLista : public QGroupBox
{
    Q_OBJECT
  public:
    static const QSize kProgetto;

    PannelloLista(const NomiPannello &nomi, TipoLista tipo, QString cartellaProgramma,
                  bool cursorePersonalizzato, QWidget *parent);

    ModelloEditor &modello() { return m_modello; }
    const ModelloEditor &modello() const { return m_modello; }
    void impostaScegliFile(ScegliFile scegli) { m_scegli = std::move(scegli); }

    // Covers the screen with the panel, before any start button; the three-part panel takes
    // its kind and caption here.
    void apri(TipoLista tipo, const QString &titolo);
    bool inModifica() const { return m_inModifica; }
    // Sentences accepted since the last save, or text typed and not yet accepted.
    bool lavoroNonSalvato() const;

    // The commands of the panel's buttons.
    void creoNuovoFile();
    void modificoFileEsistente();
    void accettaNuovaFrase();
    void accettaModifica();
    void tornaAlleCaselle();
    void salvaLaLista();
    void chiudi();

    QLineEdit *casella(int i) const { return m_caselle.at(i); }
    QScrollBar *barra() const { return m_barra; }
    QLabel *etichettaPosizione() const { return m_posizione; }
    QLabel *etichettaAiuto() const { return m_aiuto; }
    QPushButton *pulsanteNuovo() const { return m_nuovo; }
    QPushButton *pulsanteEsistente() const { return m_esistente; }
    QPushButton *pulsanteAccettaNuova() const { return m_accettaNuova; }
    QPushButton *pulsanteAccettaModifica() const { return m_accettaModifica; }
    QPushButton *pulsanteSalva() const { return m_salva; }
    QPushButton *pulsanteChiudi() const { return m_chiudi; }

    QString cartella() const;
    static QString testoAiuto(TipoLista tipo, bool nuovo);

  private:
    QStringList inseriti() const;
    void iniziaModifica(bool nuovo);
    // Draws the model: boxes, scroll bar, position label and buttons.
    void mostraRiga();
    void aggiornaControlli();
    void sincronizzaBarra();

    ModelloEditor m_modello;
    QString m_cartellaProgramma;
    ScegliFile m_scegli;
    bool m_inModifica = false;
    QPushButton *m_nuovo;
    QPushButton *m_esistente;
    QLabel *m_aiuto;
    QList<QLineEdit *> m_caselle;
    QScrollBar *m_barra;
    QLabel *m_posizione;
    QPushButton *m_accettaNuova;
    QPushButton *m_accettaModifica;
    QPushButton *m_salva;
    QPushButton *m_chiudi;
    EssResizer *m_resizer;
};

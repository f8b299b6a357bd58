#pragma once
// What every exercise screen shares, mouse and scanning alike: the window at its design size,
// the exercise frame (score, report, "avanti", menu, leaving), the scanning component on the
// scanning screens, the resizer, the loading of the list in use into the screen's records, the
// first turn, the wiring of the turn to the frame, the notice shown when the list has no
// usable sentence, and each finished turn told to whoever keeps the pupil's results. An exercise
// screen derives from it and adds only its own controls, its rendering of the turn and its
// forwarding of keys and drops.

#include "frame/corniceesercizio.h"
#include "input/lettore.h"
#include "input/scansione.h"
#include "lists/caricalista.h"
#include "lists/tipilista.h"
#include "platform/testialunno.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QSize>

class Evidenziatore;
class EssResizer;
class QLabel;
class SostaPuntatore;
class TurnoBase;
struct TurnoConcluso;
struct ContestoEsercizio;

struct ConfigSchermo {
    QString nome; // the screen's name: Form1, Form1s, ...
    QSize progetto{800, 560};
    QColor sfondo;
    // A scanning screen: driven by scanning or the arrow keys, "avanti" lit rather than enabled.
    bool scansione = false;
    VariantiScansione varianti;
    // Title line, leaving and counters of the frame; the scanning and the change of list are
    // filled in by the screen base.
    ConfigCornice cornice;
    TipoLista tipoLista = TipoLista::SoggettoPredicato;
    bool schermoEspansioni = false;
    // After a change of list, the notice about the new list (avvisoLista(), a list cut short) is
    // shown before the scanning starts again and the new turn is drawn; elsewhere it follows
    // them.
    bool avvisoPrimaDelTimer = false;
    // The member of the records that each field of the list fills, in field order.
    CampiFrase campi;
    QRect progettoAvanti{600, 470, 170, 70};
};

class SchermoEsercizio : public QMainWindow
{
    Q_OBJECT
  public:
    SchermoEsercizio(ContestoEsercizio &contesto, ConfigSchermo config);

    CorniceEsercizio *cornice() const { return m_cornice; }
    // Null on a mouse screen.
    Scansione *scansione() const { return m_scansione; }
    // Dwell selection, on a mouse screen where the settings turn it on; null otherwise.
    SostaPuntatore *sosta() const { return m_sosta; }
    EssResizer *resizer() const { return m_resizer; }
    TurnoBase *turnoBase() const { return m_turno; }
    // The notice shown in place of the exercise when the list has no usable sentence.
    QLabel *messaggio() const { return m_messaggio; }
    // The records of the list in use, as last loaded; the screen's turn reads them.
    const QList<Frase> &frasi() const { return m_frasi; }
    const EsitoCaricamento &ultimoCaricamento() const { return m_caricamento; }
    // Scanning and arrow keys: the choice the highlight stands on while the turn is in play
    // (null: none; a lit "avanti" is the screen base's). Its accessible name is what is
    // reported and read aloud.
    virtual QWidget *sceltaEvidenziata() const { return nullptr; }
    // What the pupil must read to answer, as the turn stands (empty: nothing, as where reading
    // the sentence would give the answer away): with read aloud on it is read at each turn's
    // start and whenever it changes, before the choice the highlight stands on.
    virtual QString fraseDaLeggere() const { return {}; }

    // Loads the list in use into the screen's records, as at loading and after a change of list.
    EsitoCaricamento CaricaLista();
    // The path of the list in use, as the settings hold it.
    QString listaInUso() const;
    // How the pupil's texts are drawn, as the reading settings ask.
    const TestiAlunno &testi() const { return m_testi; }

    // A message for the teacher over the exercise, which goes on after it: the scanning stands
    // still while it is open.
    void avvisa(const QString &testo);

  protected:
    // The surface on which the screen places its controls, at design coordinates.
    QWidget *superficie() const { return m_superficie; }
    ContestoEsercizio &contesto() const { return m_contesto; }
    const ConfigSchermo &config() const { return m_config; }
    // A fixed text of the screen (an instruction, a caption) on the surface, named `nome` for
    // tests; a screen reader reads its own words.
    QLabel *creaTesto(const QString &nome, const QString &testo, const QFont &carattere);
    // A highlight frame in the highlight colour of the settings, hidden until the turn shows it.
    Evidenziatore *creaEvidenziatore(const QString &nome, int bordo);
    // The frame of a group of choices, with the tint behind it when the pupil has it.
    Evidenziatore *creaEvidenziatoreGruppo(const QString &nome, int bordo);

    // Opens the screen on its turn. Called at the end of the derived screen's constructor, once
    // its controls stand at their design places: wires the turn, has the resizer record the
    // design, opens the frame, loads the list and, on a mouse screen, starts the first turn (a
    // scanning screen starts it when it is first shown).
    void apri(TurnoBase *turno);
    // Renders the turn's state into the screen's controls.
    virtual void aggiorna() = 0;
    // Asked after every load of the list in use: what the teacher should hear of the records
    // that this screen leaves out (empty: nothing). Told once, when the screen is on view.
    virtual QString avvisoLista() const { return QString(); }

    void showEvent(QShowEvent *e) override;

  Q_SIGNALS:
    // "Esci" in the frame: the pupil leaves the exercise for the main menu.
    void richiestoMenu();
    // A turn ended, on the list in use.
    void turnoConcluso(const TurnoConcluso &turno);

  private:
    // "Modifica archivio in uso": the scanning stops, the teacher chooses, the list is loaded,
    // the scanning starts again and a new turn begins.
    void cambiaLista();
    void disegna();
    void annunciaEvidenziata();
    void avvisaMaestra();

    ContestoEsercizio &m_contesto;
    ConfigSchermo m_config;
    TestiAlunno m_testi;
    QWidget *m_superficie;
    CorniceEsercizio *m_cornice = nullptr;
    Scansione *m_scansione = nullptr;
    SostaPuntatore *m_sosta = nullptr;
    EssResizer *m_resizer = nullptr;
    TurnoBase *m_turno = nullptr;
    QLabel *m_messaggio = nullptr;
    QList<Frase> m_frasi;
    EsitoCaricamento m_caricamento;
    bool m_avvisoTroncata = false;
    QString m_avvisoLista;
    bool m_attivato = false;
    EvidenziataAnnunciata m_annuncio;
    bool m_turnoDaAnnunciare = false;
    bool m_fraseDaRileggere = false; // a wrong answer, with reading again after one

    QString m_fraseLetta; // what fraseDaLeggere() gave at the last redraw
};

#pragma once
// The frame around every exercise: the score in the status bar, the report with its full-screen
// view and printing, "avanti", the menu bar ("Azzera conteggio", the change of list, "Esercizi
// completati", "Esci") and the way back to the main menu. A screen configures it.

#include "registroreport.h"

#include <QColor>
#include <QIcon>
#include <QObject>

class PannelloCoprente;
class Punteggio;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTextEdit;
class Scansione;
struct ContestoEsercizio;

struct ConfigCornice {
    QString titoloReport;
    // A scanning screen: "avanti" is lit rather than enabled, "Esci" asks nothing, and Timer1
    // stands still while the report or the list dialog is open.
    Scansione *scansione = nullptr;
    bool schermoScansione = false;
    // A scanning screen whose lit "avanti" is also enabled, so that a click starts the next turn
    // as the select key does: the word-order screen, which serves the mouse in every mode.
    bool avantiAccesoCliccabile = false;
    // The word-order screen asks before leaving in every mode and leaves the counters alone.
    bool chiediUscita = true;
    bool azzeraAllUscita = true;
    QColor avantiSpento = QColor(0xEF, 0xEF, 0xEF);
    // The caption of the change of list's entry; no entry when empty. The screen changes the
    // list when asked (richiestoCambioLista()).
    QString voceCambiaLista;
};

class CorniceEsercizio : public QObject
{
    Q_OBJECT
  public:
    // The entries of the menu bar that every exercise has, in their order.
    enum class Voce { Azzera, CambiaLista, Completati, Esci };

    // `superficie` is the screen's central widget, where "avanti" stands.
    CorniceEsercizio(QMainWindow *schermo, QWidget *superficie, ContestoEsercizio &contesto,
                     ConfigCornice config);

    // The screen opens: score to 0, the report to its title line.
    void apri();

    // "Azzera conteggio".
    void Azzera();
    void contaGiusto();
    void contaErrato();
    void aggiungiRiga(const QString &riga);
    void suonoGiusto();
    void suonoSbagliato();
    // A right or wrong answer: count, sound and, when given, the report line.
    void esito(bool giusto, const QString &riga);

    // Draws "avanti" for the turn's state: a complete turn enables it (mouse screens) or lights
    // it (scanning screens); otherwise it is disabled and unlit.
    void mostraAvanti(bool acceso);
    void completaTurno() { mostraAvanti(true); }
    void riprendiTurno() { mostraAvanti(false); }
    bool avantiAcceso() const { return m_avantiAcceso; }
    bool avantiAbilitato() const;
    // Draws "avanti" again in the highlight colour of the settings.
    void ridisegnaAvanti() { disegnaAvanti(); }

    void mostraReport();
    void chiudiReport();
    bool reportVisibile() const;
    // "Esci": asks first where the screen asks, then asks for the main menu.
    void tornaAlMenu();

    // An entry of the exercise's own, placed before the entry `prima` (before "Esercizi
    // completati" when the screen has no change of list and `prima` is that one).
    QAction *aggiungiVoce(const QString &testo, Voce prima = Voce::Completati);
    // Null for "Modifica archivio in uso" on a screen without a change of list.
    QAction *voce(Voce v) const;

    const RegistroReport &report() const { return m_report; }
    // The score the frame counts and shows: the one the exercises share, unless the screen gives
    // one of its own (the word order), which stays the screen's.
    Punteggio *punteggio() const { return m_punteggio; }
    void usaPunteggio(Punteggio &punteggio);
    QLabel *pannelloPunteggio(int i) const { return i == 0 ? m_pannelloEsatti : m_pannelloErrati; }
    QPushButton *pulsanteAvanti() const { return m_avanti; }
    PannelloCoprente *pannelloReport() const { return m_pannelloReport; }
    QTextEdit *testoReport() const { return m_testoReport; }
    QPushButton *pulsanteStampa() const { return m_stampa; }
    QPushButton *pulsanteChiudi() const { return m_chiudi; }
    // Stops the screen's scanning while a panel or dialog of the screen's own is open, and
    // starts it again after.
    void fermaTimer();
    void avviaTimer();

  Q_SIGNALS:
    // "avanti" clicked on a mouse screen: the screen starts its next turn.
    void avantiPremuto();
    // The pupil leaves the exercise: whoever opened the screen shows the main menu.
    void richiestoMenu();
    // The change of list's entry chosen: the screen asks for another list.
    void richiestoCambioLista();

  private:
    void aggiornaPannelli();
    void disegnaAvanti();

    QMainWindow *m_schermo;
    ContestoEsercizio &m_contesto;
    ConfigCornice m_config;
    Punteggio *m_punteggio;
    RegistroReport m_report;
    bool m_avantiAcceso = false;

    QLabel *m_pannelloEsatti = nullptr;
    QLabel *m_pannelloErrati = nullptr;
    QPushButton *m_avanti = nullptr;
    // Made once: a new icon at every draw would leave its pictures behind in the pixmap cache.
    QIcon m_iconaAvanti;
    QIcon m_iconaAvantiAccesa;
    PannelloCoprente *m_pannelloReport = nullptr;
    QTextEdit *m_testoReport = nullptr;
    QPushButton *m_stampa = nullptr;
    QPushButton *m_chiudi = nullptr;
    QAction *m_azzera = nullptr;
    QAction *m_cambia = nullptr;
    QAction *m_completati = nullptr;
    QAction *m_esci = nullptr;
};

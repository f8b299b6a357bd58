#pragma once
// The keyboard side of a pupil screen. The screen gives its mode and its variants and connects
// its next, previous and select actions to the signals; this class owns the key sinks and the
// step timer (Timer1), keeps the focus on the sink of the mode and makes the automatic step.
//
// The switches are Space in automatic scanning, Space and Enter (Next and Select) in manual
// scanning, unless the screen is given others (impostaSensori()): any key but Esc, or a mouse
// button pressed anywhere on the screen (SensoreMouse), which then acts as that key would.
//
// Automatic scanning: a key going down on the sink stops the step (any key, or only one that
// produces a character, as the variant says; the switch always) so that the highlight stands
// still while it is held. On release the step timer starts again, counting its step from the
// release, only
//  - for the switch: it selects, and it always sets the step going, also after the
//    timer was stopped from outside (ferma());
//  - for a key whose press stopped the step, once no other such key is still held; otherwise
//    the scanning would stay stopped.
// Any other release (an arrow, Shift, Ctrl, a function key that stopped nothing) leaves a running
// step alone: a pupil with involuntary movements who brushes keys often would otherwise push
// every step back and stop the scanning altogether.
//
// Switch filtering (manual and automatic scanning only; the arrow keys are never filtered):
//  - acceptance time: a key counts only once it has been held that long. A press released
//    sooner is ignored entirely: no move, no select, and a step it held resumes with the time it
//    had left. In manual scanning a key that acts on its press acts when the time is reached,
//    while still held; one that acts on its release acts on the release.
//  - pause after a selection: keys going down within it are ignored, their release too, also
//    on the screen that the selection opened.
//  - first-step wait (automatic scanning): the step that leaves the first choice of a new turn
//    lasts so many steps; the screen says when a turn starts (turnoIniziato()).
// Everything off, the keys act exactly as described above.
//
// Automatic scanning, as the filter also asks (each off by default):
//  - scan loops: after so many passes without a selection the step stops and a sign on the
//    screen says so (segnoFermata(), reported like a highlight); the next use of the switch sets
//    the step going again without selecting. A pass is over when the highlight comes back to a
//    choice it has already stood on since the count began: the screen tells each choice the
//    highlight lands on (evidenziata()), and a choice it lands on other than by a step (a
//    selection, a new turn) begins the count again.
//  - scanning by holding: the step moves the highlight only while the switch is held, at the
//    pace, the first step one step after the press; the release selects. Other keys do nothing.
//
// The sinks claim every key before shortcuts and the menu bar see it (KeySink), so Alt, beside
// the space bar, never hands the keyboard to the menu bar.

#include "core/filtroscansione.h"
#include "core/modoinput.h"
#include "core/sensore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>

class KeySink;
class Lettore;
class SensoreMouse;
class QTimer;
class QWidget;

struct VariantiScansione {
    // Manual scanning and arrow keys act on the key going down, or on its release.
    bool manualeAlRilascio = false;
    bool frecceAlRilascio = false;
    // Automatic scanning: only a key that produces a character stops the step (the exercise
    // screens), or any key going down does (the menu, the word-order screen).
    bool fermaSoloSuCarattere = true;
    // Left and Up go back; false where every arrow is Next (screens with two choices).
    bool frecceIndietro = true;
    // The menu also selects with Space in arrow mode.
    bool spazioSelezionaFrecce = false;
    // Up and Down are moves of their own (su(), giu()), for a screen whose choices stand in a
    // grid of rows and columns; otherwise Up goes as Left and Down as Right.
    bool frecceInGriglia = false;
};

class Scansione : public QObject
{
    Q_OBJECT
  public:
    Scansione(QWidget *schermo, ModoInput modalita, qint16 velocita,
              VariantiScansione varianti = {});

    ModoInput modalita() const { return m_modalita; }
    bool tastiera() const;
    int intervallo() const;

    void impostaFiltro(const FiltroScansione &filtro)
    {
        m_filtro = filtro;
        if (!m_filtro.ultimaScelta)
            m_filtro.ultimaScelta = &m_ultimaScelta;
    }
    const FiltroScansione &filtro() const { return m_filtro; }
    // The switches of the two scanning modes; a mouse button among those of this mode is taken
    // from the screen's window from now on.
    void impostaSensori(const SensoriScansione &sensori);
    const SensoriScansione &sensori() const { return m_sensori; }
    // Automatic scanning: a step that comes while `lettore` is still speaking waits for it to
    // finish (null: the step never waits).
    void impostaAttesaVoce(const Lettore *lettore) { m_voce = lettore; }
    const Lettore *attesaVoce() const { return m_voce; }
    static constexpr int kAscoltoVoceMs = 100;
    // A new turn, or a group entered, has put the highlight on its first choice: with a first-step
    // wait the next automatic step comes that many steps later, counted from now.
    void turnoIniziato();
    // The scan loops: the highlight stands on `scelta`, named `testo`.
    void evidenziata(const QWidget *scelta, const QString &testo);
    // The sign shown while the scan loops have stopped the step (null until first shown).
    QWidget *segnoFermata() const { return m_segnoFermata; }
    bool fermataDopoGiri() const { return m_fermataGiri; }
    // The scanning by holding: the switch is held and the highlight moves.
    bool sensoreTenuto() const { return m_sensoreTenuto; }

    // Starts the step timer in the keyboard modes (nothing in mouse mode) and gives the focus to
    // the sink.
    void avvia();
    void ferma();
    bool attivo() const;
    // What the step timer does at each tick; public so that tests step it without waiting.
    void tick();

    // The sink of the mode in use; null in mouse mode.
    KeySink *ricevitoreAttivo() const;
    // The sinks of the three keyboard modes (objectNames PictureScansioneManuale,
    // PictureScansioneAutomatica, PictureFrecce, for tests; no accessible name, see KeySink).
    KeySink *ricevitoreManuale() const { return m_ricevitoreManuale; }
    KeySink *ricevitoreAutomatico() const { return m_ricevitoreAutomatico; }
    KeySink *ricevitoreFrecce() const { return m_ricevitoreFrecce; }
    // The step timer (objectName Timer1): its pace, and in tests its time left.
    QTimer *timerPasso() const { return m_timerPasso; }
    // Places the sinks beyond the right edge of the screen's visible area.
    void posizionaRicevitori();

  Q_SIGNALS:
    // What the pupil's keys ask of the screen. A screen without a step of its own connects
    // passo() to its Next, one without a way back precedente() too: a signal nobody takes
    // moves nothing.
    void successivo(); // Next
    void precedente(); // Previous
    void seleziona();  // Select
    void passo();      // the automatic step
    // Up and Down with the arrow keys, with the variant frecceInGriglia only.
    void su();
    void giu();
    // The scan loops stopped the step, and the switch set it going again.
    void fermataGiri();
    void ripresaGiri();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void premutoManuale(int tasto);
    void premutoFrecce(int tasto);
    void premutoAutomatica(int tasto, bool carattere);
    void rilasciatoAutomatica(int tasto);
    void successivoOra();
    void precedenteOra();
    void selezionaOra();
    // The wait until the next automatic step.
    int prossimoIntervallo() const;
    bool filtroAttivo() const;
    bool inPausa() const;
    bool tenutoAbbastanza(qint64 inizio) const;
    void accettato();
    // Whether the key (or button) a sink reports is the automatic scanning's switch.
    bool sensoreAutomatico(int tasto) const;
    bool tenendo() const { return m_modalita == ModoScansioneAutomatica && m_filtro.tenendo; }
    void premutoTenendo(int tasto);
    void rilasciatoTenendo(int tasto);
    void fermaDopoGiri();
    void riprendiDopoGiri();
    void azzeraGiri();

    QWidget *m_schermo;
    QTimer *m_timerPasso;
    KeySink *m_ricevitoreManuale;
    KeySink *m_ricevitoreAutomatico;
    KeySink *m_ricevitoreFrecce;
    ModoInput m_modalita;
    qint16 m_velocita;
    VariantiScansione m_varianti;
    // The keys down on the automatic sink that keep the step stopped.
    QSet<int> m_tastiTenuti;
    // The keys down on the manual and arrow sinks, where these act on the release.
    QSet<int> m_premutiManuale;
    QSet<int> m_premutiFrecce;

    FiltroScansione m_filtro;
    SensoriScansione m_sensori;
    SensoreMouse *m_sensoreMouse = nullptr;
    const Lettore *m_voce = nullptr;
    QElapsedTimer m_orologio;
    // The keys down on the scanning sinks that the filter let through, with when they went down.
    QHash<int, qint64> m_pressioni;
    // When the last selection was made, where no screen shares it; -1: none yet.
    qint64 m_ultimaScelta = -1;
    // Manual scanning acting on the press: the key waiting for its acceptance time.
    QTimer *m_accettazione;
    int m_tastoInAttesa = 0;
    // What was left of the step when a key stopped it.
    int m_restante = -1;
    bool m_primoPasso = false;

    // The scan loops: the choices the highlight stood on in this pass, as "address name", the
    // last of them, and the passes made.
    QSet<QString> m_visteNelGiro;
    QString m_ultimaVista;
    int m_giri = 0;
    bool m_nelPasso = false;
    bool m_fermataGiri = false;
    QWidget *m_segnoFermata = nullptr;
    // The scanning by holding: the switch went down here and is held.
    bool m_sensoreTenuto = false;
};

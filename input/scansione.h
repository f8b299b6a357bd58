#pragma once
// The keyboard side of a pupil screen. The screen gives its mode, its variants and its next,
// previous and select actions; this class owns the key sinks and Timer1, keeps the focus on
// the sink of the mode and makes the automatic step.
//
// Automatic scanning: a key going down on the sink stops the step (any key, or only one that
// produces a character, as the variant says) so that the highlight stands still while it is
// held. On release Timer1 starts again, counting its step from the release, only
//  - for Space, the switch: it selects, and it always sets the step going, also after Timer1
//    was stopped from outside (ferma());
//  - for a key whose press stopped the step, once no other such key is still held; otherwise
//    the scanning would stay stopped.
// Any other release (an arrow, Shift, Ctrl, a function key that stopped nothing) leaves a running
// Timer1 alone: a pupil with involuntary movements who brushes keys often would otherwise push
// every step back and stop the scanning altogether.
//
// The sinks claim every key before shortcuts and the menu bar see it (KeySink), so Alt, beside
// the space bar, never hands the keyboard to the menu bar.

#include "core/modoinput.h"

#include <QObject>
#include <QSet>
#include <functional>

class KeySink;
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
};

class Scansione : public QObject
{
    Q_OBJECT
  public:
    Scansione(QWidget *schermo, ModoInput modalita, qint16 velocita,
              VariantiScansione varianti = {});

    std::function<void()> successivo; // Next
    std::function<void()> precedente; // Previous; Next when empty
    std::function<void()> seleziona;  // Select
    std::function<void()> passo;      // the automatic step; Next when empty
    // Up and Down with the arrow keys, where a screen's choices stand in a grid of rows and
    // columns; when empty, Up is Previous and Down is Next.
    std::function<void()> su;
    std::function<void()> giu;

    ModoInput modalita() const { return m_modalita; }
    bool tastiera() const;
    int intervallo() const;

    // Starts Timer1 in the keyboard modes (nothing in mouse mode) and gives the focus to the sink.
    void avvia();
    void ferma();
    bool attivo() const;
    // What Timer1 does at each tick; public so that tests step it without waiting.
    void tick();

    KeySink *ricevitoreAttivo() const;
    // Places the sinks beyond the right edge of the screen's visible area.
    void posizionaSinks();

    QTimer *Timer1;
    KeySink *PictureScansioneManuale;
    KeySink *PictureScansioneAutomatica;
    KeySink *PictureFrecce;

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

    QWidget *m_schermo;
    ModoInput m_modalita;
    qint16 m_velocita;
    VariantiScansione m_varianti;
    // The keys down on the automatic sink that keep the step stopped.
    QSet<int> m_tastiTenuti;
    // The keys down on the manual and arrow sinks, where these act on the release.
    QSet<int> m_premutiManuale;
    QSet<int> m_premutiFrecce;
};

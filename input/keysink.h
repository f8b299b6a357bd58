#pragma once
// An unseen, focusable receiver of the keys of one input mode. A held switch is one press and
// one release, never a burst of selections: auto-repeated key events are dropped here, whether
// the window system flags them or not.
//  - A press of a key already down (no release seen) is a repeat: so the X server sends a held
//    key with XKB's detectable auto-repeat.
//  - A release followed by a press of the same key within kCoppiaMs on the window system's clock
//    is a repeat pair (plain X auto-repeat gives both halves the same time): both are dropped.
//    The toolkit flags such pairs only when the press is already queued behind the release, and
//    on a busy machine it often is not. So a release is held back until kAttesaRilascioMs have
//    passed without its press, then delivered; any other key event delivers it first, in order.
// An accessibility bridge (Qt's own, whenever an AT-SPI client such as a screen reader runs) holds
// each key event back until the registry has answered, then hands on a copy without the window
// system's time, and answers that come late come together: the halves of a repeat pair then
// arrive as one, or the press of a pair long after its release. Such a relayed release (no time,
// but the key's scan code) is held back like any other, and a press of the same key that comes
// while it is still held back, on the sink's own clock, makes a pair with it.
// A key down since before the sink took the keyboard (its press went to the screen or box that
// opened this one) is no new press here until it has gone up, and its release is not signalled: the sinks keep one record of the
// keys held for the whole application (TastiTenuti). Only the window system's keys go into it
// (with a time, or relayed with a scan code): a key event the program makes up is never held.
// A release that cannot be half of a pair is delivered at once: one that carries neither a time
// nor a scan code (sent by the program or a test, not by the window system), and one within
// kCoppiaMs of its own press on the window system's clock (a key repeats no faster than that; a
// keystroke that assistive software types comes so).
// A sink has no accessible name: it takes the focus whenever a screen opens or a dialog closes, and
// a screen reader would say its name before the highlighted choice, which is what the pupil
// needs to hear (EvidenziataAnnunciata reports it after the sink). The objectName is for tests.
// Every key that reaches a sink is the pupil's: the sink claims it before any shortcut, menu-bar
// mnemonic (Alt+letter) or the menu bar's walk on a bare Alt can take it. The teacher reaches
// the menu bar with the mouse.

#include <QHash>
#include <QSet>
#include <QWidget>

class QTimer;

class KeySink : public QWidget
{
    Q_OBJECT
  public:
    // `nome`: the objectName.
    explicit KeySink(const QString &nome, QWidget *parent);
    ~KeySink() override;

    // A held key repeats every 30 ms or more slowly (40 ms by X's default); a switch's contacts
    // bounce for a few ms, and such a bounce is no new press either.
    static constexpr int kCoppiaMs = 10;
    // Many times what the toolkit takes to read a press that the server sent with its release,
    // also on a loaded machine, and short enough that the pupil does not feel the selection wait.
    static constexpr int kAttesaRilascioMs = 60;

    // A key going down and up as the window system sends it, at `ora` on its clock (0: no
    // time); the key events come here, and so does a switch that is a mouse button
    // (SensoreMouse), with its own code, so that the same rules hold for it.
    // `inoltrato`: the event came from the window system through a relay that dropped its time.
    void pressione(int tasto, quint64 ora, bool carattere, bool inoltrato = false);
    void rilascio(int tasto, quint64 ora, bool inoltrato = false);

  Q_SIGNALS:
    // `carattere`: the key produces a character (Space, Enter, letters, digits).
    void premuto(int tasto, bool carattere);
    void rilasciato(int tasto);

  protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void attesaFinita();
    void consegnaRilascio();

    // The keys down on this sink (their press delivered), with the time of their last press,
    // a repeat's included.
    QHash<int, quint64> m_giu;
    // Of those, the keys already held when they first came here: their release is no one's here.
    QSet<int> m_daPrima;
    // The release held back, with its time on the window system's clock, or relayed without one.
    bool m_inAttesa = false;
    int m_rilascio = 0;
    quint64 m_oraRilascio = 0;
    bool m_rilascioInoltrato = false;
    // Counts the releases held back, so that a late delivery never takes a newer one.
    quint64 m_numeroRilascio = 0;
    QTimer *m_attesa;
};

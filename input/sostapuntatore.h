#pragma once
// Dwell selection on a mouse screen, for a pupil who steers the pointer (a head mouse, an eye
// tracker) and cannot click. Resting the pointer on a choice for the dwell time clicks it, while
// a ring around the pointer fills (AnelloSosta); moving off the choice starts the time again,
// and after a selection the pointer must leave the choice before it selects anything there
// again. A choice is an enabled button or clickable label of the screen's surface, or a card or
// a target the screen names (impostaRuolo()). Resting on a card picks it up and the card then
// follows the pointer; resting on a target drops it there (deposta()); resting anywhere else,
// the pointer standing still, puts it back. What is not on the surface (the menu bar, a panel
// over the exercise) is the teacher's: no dwell there, unless the screen hands the menu bar's
// entries to the pupil (impostaBarra()). A pupil who can click still may: a click counts as the
// selection of the choice it lands on.
// A screen opens under a pointer that has just dwelt on the screen before: nothing is dwelt on
// until the pointer has moved away from where it stood when the screen was made (or clicked).
// While a modal window of another screen is open over this one, nothing here is dwelt on, and
// once it closes the pointer must move away again, as on a screen just opened.
//
// The pointer is followed through the window's own moves, so the choices need no mouse
// tracking. Time is read from a clock that tests replace (impostaOrologio()), and tick() is what
// the timer does at each beat, so that tests step it without waiting.

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <functional>

class AnelloSosta;
class CartaPortata;
class QAction;
class QTimer;
class QWidget;

class SostaPuntatore : public QObject
{
    Q_OBJECT
  public:
    enum class Ruolo { Clic, Carta, Bersaglio };

    // `durataMs`: the dwell time; the ring is drawn in `colore`.
    SostaPuntatore(QWidget *superficie, int durataMs, const QColor &colore);

    // A card or a target; a control that answers a click some other way than a button or a
    // clickable label does is named Clic.
    void impostaRuolo(QWidget *w, Ruolo ruolo);
    int durata() const { return m_durata; }
    // The entries of this menu bar that open no menu become choices, clicked by dwelling on them.
    void impostaBarra(QMenuBar *barra) { m_barra = barra; }
    // The pointer has moved since the screen was made: dwell has started here.
    bool mosso() const { return !m_fermoDallApertura; }

    void impostaOrologio(std::function<qint64()> orologio) { m_orologio = std::move(orologio); }
    void tick();

    // The choice the ring fills on (null: none), and how far, 0 to 1.
    QWidget *sceltaInCorso() const { return m_luogo.scelta; }
    double avanzamento() const;
    // The card being carried (null: none).
    QWidget *cartaPresa() const { return m_carta; }
    AnelloSosta *anello() const { return m_anello; }
    CartaPortata *portata() const { return m_portata; }

    // The pointer stays within this many pixels of where it came to rest, to put a card back.
    static constexpr int kRaggioQuiete = 16;
    // The beat of the ring; the time itself is read from the clock.
    static constexpr int kBattitoMs = 40;

  Q_SIGNALS:
    // Card `carta` dwelt on, then target `bersaglio`: as a drop of the card on the target.
    void deposta(QWidget *carta, QWidget *bersaglio);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Where the pointer rests: a choice, or (with a card carried) anywhere else near `ancora`.
    struct Luogo {
        QPointer<QWidget> scelta;
        QPointer<QAction> voce; // an entry of the menu bar
        bool altrove = false;
        QPoint ancora;
        bool valido() const { return scelta || voce || altrove; }
    };

    qint64 adesso() const;
    QWidget *finestra() const;
    QWidget *sceltaSotto(bool bersagli) const;
    bool suEsaurita() const;
    QAction *voceSotto() const;
    bool bloccata() const;
    void valuta();
    void completa();
    void clicca(QWidget *scelta);
    void ridisegna();

    QWidget *m_superficie;
    int m_durata;
    AnelloSosta *m_anello;
    CartaPortata *m_portata;
    QTimer *m_battito;
    QElapsedTimer m_cronometro;
    std::function<qint64()> m_orologio;
    QHash<QWidget *, Ruolo> m_ruoli;

    QPoint m_posizione; // the pointer, in the window's coordinates
    bool m_dentro = false;
    Luogo m_luogo;
    qint64 m_inizio = 0;
    // The choice last selected: no dwell while the pointer is still on it.
    QPointer<QWidget> m_esaurita;
    QPointer<QAction> m_voceEsaurita;
    QPointer<QMenuBar> m_barra;
    // Where the pointer stood, on the screen, when this screen was made; until it moves away.
    QPoint m_partenza;
    bool m_fermoDallApertura = true;
    QPointer<QWidget> m_carta;
    QPoint m_presa; // where the card was taken, in its own coordinates
    QPixmap m_immagineCarta;
};

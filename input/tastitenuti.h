#pragma once
// The keys held down, as every key sink of the program has seen them: one record for the whole
// application, kept as a child of it. A screen or a message box that takes the keyboard while the
// pupil still holds the switch that opened it must not take the key's next repeat for a new press;
// the sink it left knows the key is down, the new one does not, so each sink tells this record.
// A key counts as held only while its events keep coming: X waits up to 660 ms before the first
// repeat and the accessibility bridge may add some more, so a key whose last event is older than
// kTenutoMs is taken as up (its release went to a widget that is not a sink).

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class TastiTenuti : public QObject
{
    Q_OBJECT
  public:
    static constexpr qint64 kTenutoMs = 1500;

    // The application's record, made on first use.
    static TastiTenuti *perApplicazione();

    // An event of the key down (a press, its repeats, a release held back as half of a pair).
    void giu(int tasto);
    // The key went up: its release was delivered.
    void su(int tasto);
    // Down, and not for longer than kTenutoMs without an event.
    bool tenuto(int tasto) const;

  private:
    explicit TastiTenuti(QObject *parent);

    QElapsedTimer m_orologio;
    // Each key down, with the time of its last event on m_orologio.
    QHash<int, qint64> m_giu;
};

#pragma once
// What dwell selection draws over the screen: a ring around the pointer that fills as the dwell
// time goes, and the card being carried, which follows the pointer. Drawn from the state it is
// given, never read back; it covers the window and never takes the mouse.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

struct StatoAnello {
    bool anello = false; // the ring is shown
    QPoint centro;       // the pointer, in the window's coordinates
    double pieno = 0;    // how much of the ring is filled, 0 to 1
    QPixmap carta;       // the card carried (null: none)
    QPoint angoloCarta;  // where its top left corner stands
};

class AnelloSosta : public QWidget
{
    Q_OBJECT
  public:
    AnelloSosta(const QColor &colore, QWidget *finestra);

    void mostra(const StatoAnello &stato);
    const StatoAnello &stato() const { return m_stato; }

    static constexpr int kRaggio = 26;
    static constexpr int kSpessore = 7;

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    QColor m_colore;
    StatoAnello m_stato;
};

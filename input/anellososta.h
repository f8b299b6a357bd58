#pragma once
// The ring of dwell selection: around the pointer, filling as the dwell time goes. Drawn from the
// state it is given, never read back; it covers the window and never takes the mouse.

#include <QColor>
#include <QPoint>
#include <QWidget>

struct StatoAnello {
    bool anello = false; // the ring is shown
    QPoint centro;       // the pointer, in the window's coordinates
    double pieno = 0;    // how much of the ring is filled, 0 to 1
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
    // Each edge of the filled part, in the colour that stands out from the highlight colour.
    static constexpr int kBordo = 3;

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    QColor m_colore;
    StatoAnello m_stato;
};

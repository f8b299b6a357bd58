#pragma once
// The picture of a card being carried, without a drag and drop, by dwell selection or by a
// finger: it follows the pointer or the finger over the window, faded so that what lies under it
// still shows, with the outline a dragged card has. Drawn from what it is given; it never takes
// the mouse or a touch.

#include <QPixmap>
#include <QWidget>

class CartaPortata : public QWidget
{
    Q_OBJECT
  public:
    explicit CartaPortata(QWidget *finestra);

    // The card's picture with its top left corner at `angolo`, in the window's coordinates.
    void mostra(const QPixmap &carta, const QPoint &angolo);
    void nascondi();
    const QPixmap &carta() const { return m_carta; }
    QPoint angolo() const { return m_angolo; }

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    QPixmap m_carta;
    QPoint m_angolo;
};

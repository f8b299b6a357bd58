#pragma once
// A mouse button as the switch of the scanning: pressed anywhere on the screen's window, it goes
// to the key sink of the mode as a key of its own (Sensore::codice()), through the sink's rules
// for held and repeated keys, and the control under the pointer never sees it. It is taken from
// the window before the toolkit hands it to a control, so a click gives no control the focus
// either. The teacher keeps the mouse for the menu bar, and for a panel that has taken the focus
// from the sink (the report, the matching board's options): there the button clicks as always.

#include <QObject>

class KeySink;
class QWidget;

class SensoreMouse : public QObject
{
    Q_OBJECT
  public:
    // `pulsanti`: the buttons that are switches in the mode of `ricevitore`.
    SensoreMouse(QWidget *schermo, KeySink *ricevitore, Qt::MouseButtons pulsanti, QObject *parent);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool prende(const QPointF &posizione) const;

    QWidget *m_schermo;
    KeySink *m_ricevitore;
    Qt::MouseButtons m_pulsanti;
    // The switch buttons whose press was taken: their release and double click are taken too.
    Qt::MouseButtons m_giu;
};

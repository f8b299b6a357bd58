#pragma once
// The splash screen: a gradient from white to yellow, the title and "Avvio", which opens the
// main menu.

#include <QWidget>

class FormAvvio : public QWidget
{
    Q_OBJECT
  public:
    FormAvvio();

    // The colour of the gradient at the height y of a screen of height h.
    static QColor coloreGradiente(int y, int h);

  Q_SIGNALS:
    // "Avvio".
    void richiestoMenu();

  protected:
    void paintEvent(QPaintEvent *) override;
};

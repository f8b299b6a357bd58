#pragma once
// The splash screen: a gradient from white to yellow, the title and "Avvio", which opens the
// main menu.

#include <QWidget>

class Navigazione;

class FormAvvio : public QWidget
{
    Q_OBJECT
  public:
    explicit FormAvvio(Navigazione &navigazione);

    // The colour of the gradient at the height y of a screen of height h.
    static QColor coloreGradiente(int y, int h);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    Navigazione &m_navigazione;
};

#pragma once
// The splash screen: a gradient from white to yellow, the title and "Avvio", which opens the
// main menu; by dwell too, for a pupil who only steers the pointer.

#include <QWidget>

class SostaPuntatore;

class FormAvvio : public QWidget
{
    Q_OBJECT
  public:
    FormAvvio();

    // Dwell selection on "Avvio", `durataMs` of rest, the ring in `colore`.
    void impostaSosta(int durataMs, const QColor &colore);
    // Null without dwell.
    SostaPuntatore *sosta() const { return m_sosta; }

    // The colour of the gradient at the height y of a screen of height h.
    static QColor coloreGradiente(int y, int h);

  Q_SIGNALS:
    // "Avvio".
    void richiestoMenu();

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    SostaPuntatore *m_sosta = nullptr;
};

#pragma once
// A word button of the word-order screen. The word is drawn by a label that always fits it, in
// the button's own font or smaller, so that a long word a teacher typed stays whole on a button
// of a fixed size; the button itself carries no text of its own.

#include <QPushButton>

class EtichettaAdattata;

class PulsanteParola : public QPushButton
{
    Q_OBJECT
  public:
    PulsanteParola(int indice, QWidget *parent);

    int indice() const { return m_indice; }
    void setDidascalia(const QString &parola);
    QString didascalia() const;
    // The colour the word is written in.
    void setColoreTesto(const QColor &c);
    EtichettaAdattata *etichetta() const { return m_testo; }

  protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

  private:
    int m_indice;
    EtichettaAdattata *m_testo;
};

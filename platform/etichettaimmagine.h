#pragma once
// A label showing one of the program's pictures (Immagini::immagine), drawn at the label's own
// size each time the size changes: sharp at any size, and no larger picture kept to be scaled.

#include <QLabel>

class EtichettaImmagine : public QLabel
{
    Q_OBJECT
  public:
    EtichettaImmagine(const QString &nome, QWidget *parent);

  protected:
    void resizeEvent(QResizeEvent *evento) override;

  private:
    void disegna();

    QString m_nome;
};

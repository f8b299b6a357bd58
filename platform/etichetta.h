#pragma once
// A label that answers a click, as the menu entries and the cards of the exercises do.

#include <QLabel>

class Etichetta : public QLabel
{
    Q_OBJECT
  public:
    explicit Etichetta(const QString &testo, QWidget *parent);

  Q_SIGNALS:
    void cliccata();
    void entrato();

  protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
};

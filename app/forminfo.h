#pragma once
// The about screen and the about message box.

#include <QWidget>

class FormInfo : public QWidget
{
    Q_OBJECT
  public:
    FormInfo();

  Q_SIGNALS:
    // "Chiudi".
    void richiestoMenu();

  protected:
    void showEvent(QShowEvent *e) override;
};

QString testoAbout();
void mostraAbout(QWidget *parent);

#pragma once
// The about screen and the about message box.

#include <QWidget>

class Navigazione;

class FormInfo : public QWidget
{
    Q_OBJECT
  public:
    explicit FormInfo(Navigazione &navigazione);

  protected:
    void showEvent(QShowEvent *e) override;
};

QString testoAbout();
void mostraAbout(QWidget *parent);

#pragma once
// The about screen and the about message box.

#include <QWidget>

class Navigatore;

class FormInfo : public QWidget
{
    Q_OBJECT
  public:
    explicit FormInfo(Navigatore &navigatore);

  protected:
    void showEvent(QShowEvent *e) override;
};

QString testoAbout();
void mostraAbout(QWidget *parent);

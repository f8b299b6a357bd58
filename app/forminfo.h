#pragma once
// The about screen, the about message box and who made the program.

#include <QWidget>

class Navigatore;

namespace Autore {
QString nome();
QString sito();
QString posta();
} // namespace Autore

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

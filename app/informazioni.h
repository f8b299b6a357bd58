#pragma once
// The splash screen, the about screen, the about message box and the opening of a document with
// the desktop's application.

#include <QWidget>

class Navigatore;

// Who made the program, as the about screen and the about box show it.
namespace Autore
{
QString nome();
QString sito();
QString posta();
} // namespace Autore

class FormAvvio : public QWidget
{
    Q_OBJECT
  public:
    explicit FormAvvio(Navigatore &navigatore);

    // The colour of the gradient at the height y of a screen of height h.
    static QColor coloreGradiente(int y, int h);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    Navigatore &m_navigatore;
};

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
// Opens the file with the desktop's associated application; every failure is ignored.
void ApriDocumento(QWidget *owner, const QString &percorso);

#pragma once
// The highlight of the exercise screens' choices: a rectangle outline in the highlight colour
// around the highlighted control, edged inside and outside in black or white, whichever stands
// out from that colour. It never takes the mouse.

#include <QColor>
#include <QWidget>

class Evidenziatore : public QWidget
{
    Q_OBJECT
  public:
    Evidenziatore(const QString &nome, int bordo, QWidget *parent);

    void setColore(const QColor &c);
    const QColor &colore() const { return m_colore; }
    int bordo() const { return m_bordo; }
    // Width of each of the two contrasting edges of the band.
    int contorno() const;
    // Puts the outline around `scelta`: its edges one border width outside the control's.
    void SistemaShape(const QWidget *scelta);
    // Puts the outline around the rectangle that holds all of `scelte` (a group of choices).
    void SistemaShape(const QList<QWidget *> &scelte);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    int m_bordo;
    QColor m_colore = Qt::red;
};

#pragma once
// The highlight of the exercise screens' choices: a rectangle outline in the highlight colour
// around the highlighted control, edged inside and outside in black or white, whichever stands
// out from that colour. It never takes the mouse.

#include <QColor>
#include <QWidget>

class QLabel;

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

    // A group's frame standing for the way out of the group: a tag "esci dal gruppo" in the
    // highlight colour sits across its top edge, so that it is not taken for the group itself.
    void mostraUscita(bool uscita);
    // The tag, while shown (null until first shown).
    QLabel *cartelloUscita() const { return m_cartello; }
    void setVisible(bool visible) override;

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    void sistemaCartello();

    int m_bordo;
    bool m_uscita = false;
    QLabel *m_cartello = nullptr;
    QColor m_colore = Qt::red;
};

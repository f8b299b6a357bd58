#pragma once
// The highlight of the exercise screens' choices: a rectangle outline in the highlight colour
// around the highlighted control, edged inside and outside in black or white, whichever stands
// out from that colour. It never takes the mouse. The frame of a group of choices is dashed, so
// that it never looks like the frame of one choice (the matching board's subject, say), and may
// have a tint of the highlight colour behind the group's choices as well.

#include <QColor>
#include <QPointer>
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
    // The band wider by kPassoSpessore pixels a level over the width it was made with (0: as
    // it was made; 1: "spessa"; 2: "molto spessa").
    void impostaSpessore(int livello);
    static constexpr int kPassoSpessore = 5;
    // Makes this the frame of a group: dashed; with `tinta`, the rectangle it encloses is also
    // filled with a tint of the highlight colour, drawn behind the group's choices, and the
    // frame stands kMargineTinta pixels further out, so that the tint shows as a band all round
    // the group even where its choices are opaque and touch one another.
    void impostaGruppo(bool tinta);
    static constexpr int kMargineTinta = 8;
    // The width of the tinted band between the choices and the frame (0 without the tint).
    int margine() const { return m_tinta ? kMargineTinta : 0; }
    bool gruppo() const { return m_gruppo; }
    // The tint behind the group (null: none).
    QWidget *tinta() const { return m_tinta; }
    // The length of a dash, and of the gap after it, along a group's band, in pixels.
    int trattino() const { return 3 * m_bordo; }
    int vuoto() const { return m_bordo; }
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
    void moveEvent(QMoveEvent *) override;
    void resizeEvent(QResizeEvent *) override;

  private:
    void sistemaCartello();
    void posizionaTinta();
    // Puts the frame round `r` (the choices' rectangle), with its band and margin, kept on the
    // surface when it has the tint.
    void circonda(const QRect &r);
    // The tint goes just under the lowest of `scelte` among its siblings.
    void sotto(const QList<const QWidget *> &scelte);

    int m_bordoBase;
    int m_bordo;
    bool m_uscita = false;
    QLabel *m_cartello = nullptr;
    QColor m_colore = Qt::red;
    bool m_gruppo = false;
    QPointer<QWidget> m_tinta;
};

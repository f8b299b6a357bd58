#pragma once
// A label whose text always fits inside it: the cards and the targets of the exercises hold
// sentences of any length in boxes of a fixed size. The font the resizer gives the label is the
// largest one used; when the text does not fit, this label alone is drawn in a smaller font, down
// to a readable minimum, and a word too long for one line is broken as a last resort. The text
// itself (and so what a screen reader says) stays whole.

#include <QFont>
#include <QLabel>
#include <QRectF>
#include <QTextLayout>

class EtichettaAdattata : public QLabel
{
    Q_OBJECT
  public:
    explicit EtichettaAdattata(QWidget *parent);
    EtichettaAdattata(const QString &testo, QWidget *parent);

    // How the text is drawn at the label's current size, font and text.
    struct Disposizione {
        QFont carattere;   // the font the text is drawn in
        QRectF rettangolo; // bounding rectangle of the drawn lines, in the label's coordinates
        QRectF spazio;     // where the text may go: the contents rectangle less margin and air
        bool paroleSpezzate = false; // a word was broken inside
        bool troncato = false;       // even the minimum font did not hold it: the end is elided
    };
    Disposizione disposizione() const;

    // The design size of the label's font: with it the smallest font is kept at 9 points at the
    // current scale also for fonts designed below 15 points. Without it the smallest font is 60 %
    // of the current one.
    void setPuntiProgetto(qreal punti);
    // How many times its designed size the label's font was made for a pupil who reads better
    // larger: the smallest font stays the one of the designed size.
    void setIngrandimento(qreal ingrandimento);
    // The smallest point size the text may be drawn in at the current font.
    qreal puntiMinimi() const;

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

  protected:
    void paintEvent(QPaintEvent *e) override;

  private:
    // The layout is kept with what it was computed for and computed again only when one of these
    // has changed (a resize, a new font from the resizer, a new text), not at every paint. A key
    // rather than event handlers, because QLabel::setText is not virtual and tells no one.
    struct Chiave {
        QString testo;
        QFont carattere;
        QSize spazio;
        Qt::Alignment allineamento;
        bool operator==(const Chiave &c) const
        {
            return testo == c.testo && carattere == c.carattere && spazio == c.spazio &&
                   allineamento == c.allineamento;
        }
    };
    Chiave chiaveAttuale() const;
    QRectF spazioTesto() const;
    void aggiorna() const;
    qreal puntiAttuali() const;
    // Lays `testo` out in `punti` points; true when every line fits the width and all of them
    // the height.
    bool prova(const QString &testo, qreal punti, QTextOption::WrapMode aCapo) const;
    // How many lines of the last layout end inside a word.
    int spezzature(const QString &testo) const;

    qreal m_puntiProgetto = 0;
    qreal m_ingrandimento = 1;
    mutable Chiave m_chiave;
    mutable bool m_calcolata = false;
    mutable QTextLayout m_layout;
    mutable QFont m_carattere;
    mutable QRectF m_rettangolo; // relative to the top left of the text space
    mutable bool m_paroleSpezzate = false;
    mutable bool m_troncato = false;
};

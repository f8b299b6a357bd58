#pragma once
// The proportional resizer: a screen is laid out once at its design size; the resizer keeps
// every control's position, size and font in proportion to the window.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

class EssResizer : public QObject
{
    Q_OBJECT
  public:
    // `superficie` is the widget whose direct children are scaled; `progetto` its design size.
    EssResizer(QWidget *superficie, QSize progetto);

    // Records the design geometry and font of every direct child; call once the screen is laid
    // out at its design size.
    void registraProgetto();
    // Scales every recorded control to the surface's current size.
    void ridimensiona();

    // A control whose design geometry changes while the screen runs (a card moved to the other
    // side): it is placed at once at the current scale.
    void spostaProgetto(QWidget *w, const QRect &progetto);
    QRect progettoDi(QWidget *w) const;
    QRect mappa(const QRect &progetto) const;
    double scalaCaratteri() const;

  Q_SIGNALS:
    void ridimensionato();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Voce {
        QPointer<QWidget> widget;
        QRect geometria;
        qreal punti = 0;
        qreal spazioParole = 0; // extra pixels between words at the design size
    };
    QWidget *m_superficie;
    QSize m_progetto;
    QHash<QWidget *, Voce> m_voci;
    bool m_progettoRegistrato = false;
};

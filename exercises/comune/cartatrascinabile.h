#pragma once
// The cards and the targets of the screens where the pupil drags parts of sentences. A card is
// dragged with the mouse: an outline follows the pointer while the card stays in place; only a
// drop on a target counts. Cards and targets share one look.
// On a touch screen (abilitaTocco()) a finger carries a card the same way, by the toolkit's touch
// events rather than the mouse it would make of them: one finger, on one card of the screen at a
// time; a second finger, a palm or a card touched while another is carried selects nothing.

#include "platform/etichettaadattata.h"

class CartaPortata;
class QTouchEvent;

class CartaTrascinabile : public EtichettaAdattata
{
    Q_OBJECT
  public:
    CartaTrascinabile(int indice, QWidget *parent);
    int indice() const { return m_indice; }
    void setTrascinabile(bool t) { m_trascinabile = t; }
    // Whether a finger is on this card, carrying it or about to.
    bool toccata() const { return m_dito >= 0; }

    static QString tipoMime();
    // The cards of `superficie` take touches of their own.
    static void abilitaTocco(QWidget *superficie);

  protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

  private:
    void tocco(QTouchEvent *e);
    void lascia();
    bool altraToccata() const;

    int m_indice;
    bool m_trascinabile = false;
    QPoint m_inizio;
    bool m_premuta = false;
    // The finger on the card (-1: none), and whether it has moved far enough to carry it.
    int m_dito = -1;
    bool m_portata = false;
    QPoint m_inizioTocco;
    CartaPortata *m_segue = nullptr;
};

class BersaglioRilascio : public EtichettaAdattata
{
    Q_OBJECT
  public:
    BersaglioRilascio(int indice, QWidget *parent);
    int indice() const { return m_indice; }
    void setAccetta(bool a) { setAcceptDrops(a); }
    // Card `carta` brought here another way than by drag and drop (dwell selection): taken as
    // its drop, where the target takes drops.
    void rilascia(int carta);

  Q_SIGNALS:
    void rilasciata(int carta);

  protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

  private:
    int m_indice;
};

#pragma once
// The cards and the targets of the screens where the pupil drags parts of sentences. A card is
// dragged with the mouse: an outline follows the pointer while the card stays in place; only a
// drop on a target counts. Cards and targets share one look.

#include "platform/etichettaadattata.h"

class CartaTrascinabile : public EtichettaAdattata
{
    Q_OBJECT
  public:
    CartaTrascinabile(int indice, QWidget *parent);
    int indice() const { return m_indice; }
    void setTrascinabile(bool t) { m_trascinabile = t; }

    static QString tipoMime();

  protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

  private:
    int m_indice;
    bool m_trascinabile = false;
    QPoint m_inizio;
    bool m_premuta = false;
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

#pragma once
// A choice of "Chi lavora oggi?": the pupil's picture large above their name, or the name alone
// for a pupil without one (and for the guest). What a screen reader says, and the voice reads,
// is the name with the picture's name after it.

#include "core/immaginealunno.h"
#include "platform/etichetta.h"

#include <QPixmap>

class VoceConImmagine : public Etichetta
{
    Q_OBJECT
  public:
    // `testo` as the pupil sees it, `nome` as it is written (read aloud with the picture's name).
    VoceConImmagine(const QString &testo, const QString &nome, const ImmagineAlunno &immagine,
                    QWidget *parent);

    const ImmagineAlunno &immagine() const { return m_immagine; }
    // Where the picture is drawn; empty when there is none, or no room for it.
    QRect rettangoloImmagine() const;

  protected:
    void paintEvent(QPaintEvent *e) override;

  private:
    ImmagineAlunno m_immagine;
    mutable QPixmap m_disegnata;
};

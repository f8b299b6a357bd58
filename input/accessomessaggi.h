#pragma once
// The message boxes that open over a pupil's screen ("Devi usare tutte le parole", the leave
// prompt, a notice about the list) take the pupil's own way of choosing, so that a pupil who
// cannot click is never left before a box: in the keyboard modes the highlight goes over the
// box's buttons with the screen's switches, switch filtering and colour, from the button the
// box would take on Enter; in mouse mode with dwell selection, resting on a button clicks it.
// A pupil who can click or press Enter still may.

#include "core/accessoschermo.h"

#include <QObject>

class QMessageBox;
class QWidget;

class AccessoMessaggi : public QObject
{
    Q_OBJECT
  public:
    // Follows the boxes whose owner stands in `schermo`'s window, for as long as `schermo` lives.
    AccessoMessaggi(QWidget *schermo, const AccessoSchermo &accesso);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void prepara(QMessageBox *box);

    QWidget *m_schermo;
    AccessoSchermo m_accesso;
};

#pragma once
// An unseen, focusable receiver of the keys of one input mode. Auto-repeated key events are
// dropped here: a held switch is one press and one release, never a burst of selections.
// Every key that reaches a sink is the pupil's: the sink claims it before any shortcut, menu-bar
// mnemonic (Alt+letter) or the menu bar's walk on a bare Alt can take it. The teacher reaches
// the menu bar with the mouse.

#include <QWidget>

class KeySink : public QWidget
{
    Q_OBJECT
  public:
    explicit KeySink(const QString &nome, QWidget *parent);

  Q_SIGNALS:
    // `carattere`: the key produces a character (Space, Enter, letters, digits).
    void premuto(int tasto, bool carattere);
    void rilasciato(int tasto);

  protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;
};

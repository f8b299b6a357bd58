#pragma once
// A panel that covers the whole window while it is shown and stays in front of the exercise:
// the report view, and the options panel of the screens that have one. While it is open the
// exercise underneath keeps its state and its scanning stands still.

#include <QFrame>

class QMainWindow;

class PannelloCoprente : public QFrame
{
    Q_OBJECT
  public:
    PannelloCoprente(const QString &nome, QMainWindow *finestra);

    void apri();
    void chiudi();
    bool aperto() const { return isVisible(); }

  Q_SIGNALS:
    // The panel took the window's size, at every opening and resize: its owner lays the
    // panel's own controls out for `dimensione`.
    void ridimensionato(const QSize &dimensione);
    void chiuso();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void copri();

    QMainWindow *m_finestra;
};

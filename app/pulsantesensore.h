#pragma once
// The teacher records a switch: the button shows the switch in use; clicked, it waits for the
// teacher to press the key to use (any key but Esc, which gives up; the keypad's keys, Enter,
// the F-keys and Tab included; not the modifiers nor the lock keys, which change what the other
// keys send) or a mouse button pressed on the button itself, which many switch interfaces send.
// While it waits it takes every key, before shortcuts and the menu bar see them; a click
// elsewhere on the screen is the teacher's: it gives the wait up and goes where it was meant.

#include "core/sensore.h"

#include <QPointer>
#include <QPushButton>
#include <optional>

class PulsanteSensore : public QPushButton
{
    Q_OBJECT
  public:
    // `didascalia`: what the switch does ("Tasto del sensore", "avanza"), which a screen reader
    // reads before the switch.
    PulsanteSensore(const QString &didascalia, QWidget *parent);

    void mostra(const Sensore &sensore);
    const Sensore &sensore() const { return m_sensore; }
    // A switch this one must not be (the other of manual scanning's two), and whose it is.
    void escludi(const Sensore &sensore, const QString &di);
    bool inAscolto() const { return m_ascolto; }

    // The switch in the teacher's words: "Spazio", "Invio", "F5", "clic del mouse".
    static QString testo(const Sensore &sensore);
    // A key that is never a switch: Shift, Ctrl, Alt, Alt Gr, the logo key and the lock keys.
    static bool rifiutato(int tasto);

  Q_SIGNALS:
    void registrato(const Sensore &sensore);

  protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void ascolta();
    void smetti();
    void prova(const Sensore &sensore);
    void scrivi(const QString &testo);

    QString m_didascalia;
    Sensore m_sensore;
    std::optional<Sensore> m_escluso;
    QString m_esclusoDi;
    bool m_ascolto = false;
    // The release of what was just recorded is not a click of the button.
    int m_tastoDaIgnorare = 0;
    bool m_rilascioMouseDaIgnorare = false;
    // The widget a click that gave the wait up was meant for, which takes its release too.
    QPointer<QWidget> m_clicAltrove;
};

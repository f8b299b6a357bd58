#pragma once
// The teacher records a switch: the button shows the switch in use; clicked, it waits for the
// teacher to press the key to use (any key but Esc, which gives up; the keypad's keys, Enter,
// the F-keys, Tab and the modifiers included) or a mouse button anywhere on the screen, which
// many switch interfaces send. While it waits it takes every key and click, before shortcuts and
// the menu bar see them.

#include "core/sensore.h"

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
};

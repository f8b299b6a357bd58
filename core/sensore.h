#pragma once
// A switch of the scanning as the teacher chooses it: a key of the keyboard, or a button of the
// mouse pressed anywhere on the screen (what most switch interfaces and a touch of the whiteboard
// send). One number says which: a Qt::Key, or a Qt::MouseButton as a negative number, so that a
// button never meets a key where the scanning keeps its keys held.

#include <QString>
#include <QtGlobal>
#include <optional>

class Sensore
{
  public:
    constexpr Sensore() = default;

    // Enter on the keypad is Enter beside the letters: a switch interface may send either. Esc
    // is no switch (nothing).
    static std::optional<Sensore> diTasto(int tasto);
    static std::optional<Sensore> diPulsante(Qt::MouseButton pulsante);
    // What reached a key sink, a key or a mouse button forwarded as one (codice()).
    static Sensore ricevuto(int codice);

    bool mouse() const { return m_codice < 0; }
    int tasto() const { return mouse() ? 0 : m_codice; }
    Qt::MouseButton pulsante() const { return mouse() ? Qt::MouseButton(-m_codice) : Qt::NoButton; }
    // The number the key sinks and the scanning know the switch by.
    int codice() const { return m_codice; }

    // As "vorbelaccesso.ini" holds it: Qt's name of the key ("Key_Space", "Key_F5") or of the
    // button ("LeftButton"), or the code of a key without a name in hex ("0x439"); read in any
    // case. Nothing for a name that is none of these, or Esc.
    QString nome() const;
    static std::optional<Sensore> daNome(const QString &nome);

    bool operator==(const Sensore &o) const { return m_codice == o.m_codice; }
    bool operator!=(const Sensore &o) const { return m_codice != o.m_codice; }

  private:
    explicit constexpr Sensore(int codice) : m_codice(codice) {}
    friend struct SensoriScansione;

    int m_codice = Qt::Key_Space;
};

// The switches of the two scanning modes, as the scanning is given them; the defaults are the
// keys the modes always had.
struct SensoriScansione {
    Sensore automatico = Sensore(Qt::Key_Space); // automatic scanning: selects
    Sensore avanza = Sensore(Qt::Key_Space);     // manual scanning: Next
    Sensore scegli = Sensore(Qt::Key_Return);    // manual scanning: Select
};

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

    // A key of the numeric keypad (but Enter) is told apart from its twin among the letters:
    // its code carries this bit, over the key as it is with NumLock on (Key_4, also when
    // NumLock off made it Key_Left), so that a keypad switch works whatever NumLock's state.
    // Qt::KeypadModifier's bit, above every key's code.
    static constexpr int kTastierino = 0x20000000;
    // The code of a key as the key sinks pass it on: a keypad key's with kTastierino over the key
    // as it came (Key_Left or Key_4), any other key's its own.
    static int codiceTasto(int tasto, Qt::KeyboardModifiers modificatori);

    // Enter on the keypad is Enter beside the letters: a switch interface may send either. Esc
    // is no switch (nothing). A keypad key (a code with kTastierino) is kept as NumLock on gives
    // it.
    static std::optional<Sensore> diTasto(int tasto);
    static std::optional<Sensore> diPulsante(Qt::MouseButton pulsante);
    // What reached a key sink, a key or a mouse button forwarded as one (codice()).
    static Sensore ricevuto(int codice);

    bool mouse() const { return m_codice < 0; }
    // The key, without kTastierino for a keypad key.
    int tasto() const { return mouse() ? 0 : m_codice & ~kTastierino; }
    bool tastierino() const { return !mouse() && (m_codice & kTastierino) != 0; }
    // Whether what reached a key sink (`codice`, a key as codiceTasto() gives it or a mouse
    // button) is this switch. A switch recorded before keypad keys were told apart takes a
    // keypad key as the key it came as.
    bool prende(int codice) const;
    Qt::MouseButton pulsante() const { return mouse() ? Qt::MouseButton(-m_codice) : Qt::NoButton; }
    // The number the key sinks and the scanning know the switch by.
    int codice() const { return m_codice; }

    // As "vorbelaccesso.ini" holds it: Qt's name of the key ("Key_Space", "Key_F5") or of the
    // button ("LeftButton"), or the code of a key without a name, a keypad key's included, in
    // hex ("0x439", "0x20000034"); read in any case. Nothing for a name that is none of these,
    // or Esc.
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

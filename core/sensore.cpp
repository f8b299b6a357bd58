#include "sensore.h"

#include <QMetaEnum>

namespace {

// A keypad key as NumLock on gives it: with NumLock off the digits come as the keys printed
// under them, the decimal key as Canc; some layouts give that key as a comma.
int comeConBlocNum(int tasto)
{
    switch (tasto) {
    case Qt::Key_Insert:
        return Qt::Key_0;
    case Qt::Key_End:
        return Qt::Key_1;
    case Qt::Key_Down:
        return Qt::Key_2;
    case Qt::Key_PageDown:
        return Qt::Key_3;
    case Qt::Key_Left:
        return Qt::Key_4;
    case Qt::Key_Clear:
        return Qt::Key_5;
    case Qt::Key_Right:
        return Qt::Key_6;
    case Qt::Key_Home:
        return Qt::Key_7;
    case Qt::Key_Up:
        return Qt::Key_8;
    case Qt::Key_PageUp:
        return Qt::Key_9;
    case Qt::Key_Delete:
    case Qt::Key_Comma:
        return Qt::Key_Period;
    default:
        return tasto;
    }
}

} // namespace

int Sensore::codiceTasto(int tasto, Qt::KeyboardModifiers modificatori)
{
    if (!modificatori.testFlag(Qt::KeypadModifier) || tasto <= 0 || tasto == Qt::Key_Enter ||
        (tasto & kTastierino) != 0)
        return tasto;
    return tasto | kTastierino;
}

std::optional<Sensore> Sensore::diTasto(int tasto)
{
    if (tasto == Qt::Key_Enter)
        tasto = Qt::Key_Return;
    const bool tastierino = tasto > 0 && (tasto & kTastierino) != 0;
    if (tastierino)
        tasto = comeConBlocNum(tasto & ~kTastierino);
    if (tasto <= 0 || tasto == Qt::Key_Escape || tasto == Qt::Key_unknown)
        return std::nullopt;
    if (tastierino && tasto == Qt::Key_Enter)
        return Sensore(Qt::Key_Return);
    return Sensore(tastierino ? tasto | kTastierino : tasto);
}

bool Sensore::prende(int codice) const
{
    if (codice > 0 && (codice & kTastierino) != 0) {
        const int tasto = codice & ~kTastierino;
        if (tastierino())
            return m_codice == (comeConBlocNum(tasto) | kTastierino);
        return ricevuto(tasto).m_codice == m_codice;
    }
    return ricevuto(codice).m_codice == m_codice;
}

std::optional<Sensore> Sensore::diPulsante(Qt::MouseButton pulsante)
{
    // One button, never a combination: the value is a single bit.
    const int b = int(pulsante);
    if (b <= 0 || (b & (b - 1)) != 0)
        return std::nullopt;
    return Sensore(-b);
}

Sensore Sensore::ricevuto(int codice)
{
    return Sensore(codice == Qt::Key_Enter ? int(Qt::Key_Return) : codice);
}

QString Sensore::nome() const
{
    // A key Qt has no name for (a letter of some other keyboard) is kept by its code, in hex:
    // so a bare digit is never taken for a code.
    const char *n = mouse() ? QMetaEnum::fromType<Qt::MouseButtons>().valueToKey(-m_codice)
                            : QMetaEnum::fromType<Qt::Key>().valueToKey(m_codice);
    return n ? QLatin1String(n) : QStringLiteral("0x") + QString::number(m_codice, 16);
}

std::optional<Sensore> Sensore::daNome(const QString &nome)
{
    // Qt's names, matched without regard to case as the other settings are.
    if (nome.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool numero = false;
        const int tasto = nome.mid(2).toInt(&numero, 16);
        return numero ? diTasto(tasto) : std::nullopt;
    }
    const QMetaEnum tasti = QMetaEnum::fromType<Qt::Key>();
    for (int i = 0; i < tasti.keyCount(); ++i)
        if (nome.compare(QLatin1String(tasti.key(i)), Qt::CaseInsensitive) == 0)
            return diTasto(tasti.value(i));
    const QMetaEnum pulsanti = QMetaEnum::fromType<Qt::MouseButtons>();
    for (int i = 0; i < pulsanti.keyCount(); ++i)
        if (nome.compare(QLatin1String(pulsanti.key(i)), Qt::CaseInsensitive) == 0)
            return diPulsante(Qt::MouseButton(pulsanti.value(i)));
    return std::nullopt;
}

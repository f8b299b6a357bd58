#include "sensore.h"

#include <QMetaEnum>

std::optional<Sensore> Sensore::diTasto(int tasto)
{
    if (tasto == Qt::Key_Enter)
        tasto = Qt::Key_Return;
    if (tasto <= 0 || tasto == Qt::Key_Escape || tasto == Qt::Key_unknown)
        return std::nullopt;
    return Sensore(tasto);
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

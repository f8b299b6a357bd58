#include "etichettatesto.h"

QLabel *etichettaTesto(const QString &testo, const QFont &font, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setFont(font);
    l->setAccessibleName(testo.isEmpty() ? QStringLiteral("vuoto") : testo);
    return l;
}

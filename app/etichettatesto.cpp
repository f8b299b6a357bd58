#include "etichettatesto.h"

QLabel *etichettaTesto(const QString &testo, const QFont &font, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText); // what users typed is shown as written
    // A label with text is named by it, and follows it; an empty one needs a name of its own.
    if (testo.isEmpty())
        l->setAccessibleName(QStringLiteral("vuoto"));
    return l;
}

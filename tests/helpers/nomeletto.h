#pragma once
// What a screen reader reads as a control's name: the accessible interface's, which Qt takes from
// the control's caption unless the control is given a name of its own.

#include <QAccessible>
#include <QWidget>

inline QString nomeLetto(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

#include "navigatore.h"

#include "app/core/statoapplicazione.h"

#include <QWidget>

Navigatore::Navigatore(StatoApplicazione &stato) : m_stato(stato) {}

QWidget *Navigatore::mostraAvvio()
{
    auto *w = new QWidget;
    w->setAccessibleName(QStringLiteral("Lessivo"));
    Schermo::sostituisci(w, nullptr);
    return w;
}

QWidget *Navigatore::mostraMenu(QWidget *da)
{
    return mostraAvvio() ? da : nullptr;
}

void Navigatore::tornaAlMenu(QWidget *da) { mostraMenu(da); }

#pragma once
// Opens the screens: each screen that opens another shows it and closes itself; every way back
// leads to a main menu built afresh.

#include "platform/schermo.h"

#include <QObject>

struct StatoApplicazione;
class QWidget;

class Navigatore : public QObject, public Navigazione
{
    Q_OBJECT
public:
    explicit Navigatore(StatoApplicazione &stato);

    QWidget *mostraAvvio();
    QWidget *mostraMenu(QWidget *da);
    void tornaAlMenu(QWidget *da) override;

private:
    StatoApplicazione &m_stato;
};

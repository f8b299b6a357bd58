#pragma once
// A navigator that opens nothing: it counts the ways back to the menu and names every other
// screen asked for.

#include "platform/navigazione.h"
#include "platform/schermo.h" // the screens under test are shown full screen through it

#include <QStringList>
#include <QWidget>

class NavigazioneFinta : public Navigazione
{
  public:
    void tornaAlMenu(QWidget *da) override
    {
        ++ritorni;
        if (da)
            da->close();
    }
    QWidget *mostraMenu(QWidget *) override { return chiesto(QStringLiteral("menu")); }
    QWidget *mostraConfigura(QWidget *) override { return chiesto(QStringLiteral("configura")); }
    QWidget *mostraInfo(QWidget *) override { return chiesto(QStringLiteral("info")); }
    QWidget *mostraEditor(QWidget *) override { return chiesto(QStringLiteral("editor")); }
    void apriDocumentazione(QWidget *) override { chiesto(QStringLiteral("documentazione")); }
    QWidget *AvviaEsercizi(qint16 indice, QWidget *) override
    {
        return chiesto(QStringLiteral("esercizio %1").arg(indice));
    }

    int ritorni = 0;
    QStringList richieste;

  private:
    QWidget *chiesto(const QString &cosa)
    {
        richieste << cosa;
        return nullptr;
    }
};

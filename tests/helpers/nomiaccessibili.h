#pragma once
// What a screen reader is told about each control of a screen, checked from a table: a row per
// control with the name and the description that its accessibility interface reports, which is
// what AT-SPI passes on (not the widget's properties, which Qt fills in from the visible text).

#include "helpers/nomeletto.h"

#include <QAccessible>
#include <QString>
#include <QTest>
#include <QWidget>

template <typename Schermo> struct NomiAccessibili {
    // Finds the control on the screen; a captureless lambda.
    using Controllo = QWidget *(*)(Schermo &);

    static void colonne()
    {
        QTest::addColumn<Controllo>("controllo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("descrizione");
    }

    // A row; a table with columns of its own after these fills them in on the row returned.
    static QTestData &riga(const char *tag, const char *nome, const char *descrizione, Controllo c)
    {
        return QTest::newRow(tag) << c << QString::fromUtf8(nome) << QString::fromUtf8(descrizione);
    }

    // Compares the current row's control on `schermo`.
    static void verifica(Schermo &schermo)
    {
        QFETCH(Controllo, controllo);
        QFETCH(QString, nome);
        QFETCH(QString, descrizione);
        QWidget *w = controllo(schermo);
        QVERIFY(w);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QCOMPARE(nomeLetto(w), nome);
        QCOMPARE(a->text(QAccessible::Description), descrizione);
    }
};

#pragma once
// The highlight colours a teacher may pick that have tripped the program up: black (what the
// colour dialog starts on), white, pure blue and yellow, each with the text colour that stands
// out on it. Rows of a `_data()` table with the columns "colore" and "testo".

#include <QColor>
#include <QTest>

inline void righeColoriEvidenziazione()
{
    QTest::addColumn<double>("colore");
    QTest::addColumn<QColor>("testo");
    QTest::addRow("nero") << 0.0 << QColor(Qt::white);
    QTest::addRow("bianco") << 16777215.0 << QColor(Qt::black);
    QTest::addRow("blu") << 16711680.0 << QColor(Qt::white);
    QTest::addRow("giallo") << 65535.0 << QColor(Qt::black);
}

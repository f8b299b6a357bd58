// The program's style puts off reading the arrow of a menu bar too narrow for its menus until it
// is drawn, and then draws the platform's own arrow.

#include "platform/stile.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {
// Searches the memory map of the running process for a library loaded from a Qt imageformats
// directory. A map that can't be opened also gives false.
bool pluginImmaginiCaricati()
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains("/imageformats/");
}
} // namespace

class tst_Stile : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    // First: once an image is read, the plugins stay for the rest of the process.
    void barraDeiMenuSenzaPluginImmagini();
    void frecciaComeQuellaDellaPiattaforma_data();
    void frecciaComeQuellaDellaPiattaforma();
    void altreIconeDellaPiattaforma();

  private:
    // The style wrapped by the proxy, borrowed from it; its icons are the expected values.
    QStyle *m_base = nullptr;
};

void tst_Stile::initTestCase()
{
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new StileLessivo);
    m_base = qobject_cast<QProxyStyle *>(QApplication::style())->baseStyle();
    QVERIFY(m_base);
}

void tst_Stile::barraDeiMenuSenzaPluginImmagini()
{
    // Without this starting condition the second check, after the window is shown, could not tell
    // what showing the menu bar loads.
    QVERIFY(!pluginImmaginiCaricati());
    QMainWindow finestra;
    finestra.menuBar()->addMenu(QStringLiteral("Alunni"));
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    QVERIFY(!pluginImmaginiCaricati());
    // The arrow is there, ready to be drawn.
    auto *freccia = finestra.menuBar()->findChild<QToolButton *>();
    QVERIFY(freccia);
    // Asks only whether there is an icon; requesting a pixmap here would draw it.
    QVERIFY(!freccia->icon().isNull());
}

void tst_Stile::frecciaComeQuellaDellaPiattaforma_data()
{
    QTest::addColumn<int>("quale");
    QTest::addColumn<int>("lato");
    // Two sizes by two arrows give four rows, named by the enum's number and the side, such as
    // "N-16".
    for (const int lato : {16, 32})
        for (const auto quale : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                 QStyle::SP_ToolBarVerticalExtensionButton})
            QTest::addRow("%d-%d", int(quale), lato) << int(quale) << lato;
}

void tst_Stile::frecciaComeQuellaDellaPiattaforma()
{
    QFETCH(int, quale);
    QFETCH(int, lato);
    const auto sp = QStyle::StandardPixmap(quale);
    QVERIFY(StileLessivo::differita(sp));
    const QIcon differita = QApplication::style()->standardIcon(sp);
    const QIcon propria = m_base->standardIcon(sp);
    QVERIFY(!propria.isNull());
    QCOMPARE(differita.actualSize(QSize(lato, lato)), propria.actualSize(QSize(lato, lato)));
    QCOMPARE(differita.pixmap(lato).toImage(), propria.pixmap(lato).toImage());
    // The disabled look is a separate request to the icon, so a deferred icon must pass on the
    // mode as well as the size.
    QCOMPARE(differita.pixmap(lato, QIcon::Disabled).toImage(),
             propria.pixmap(lato, QIcon::Disabled).toImage());
}

void tst_Stile::altreIconeDellaPiattaforma()
{
    // Icons outside the deferred set must come through the proxy pixel for pixel as the base style
    // gives them.
    for (const auto sp :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowRight}) {
        QVERIFY(!StileLessivo::differita(sp));
        QCOMPARE(QApplication::style()->standardIcon(sp).pixmap(32).toImage(),
                 m_base->standardIcon(sp).pixmap(32).toImage());
    }
}

QTEST_MAIN(tst_Stile)
#include "tst_stile.moc"

// A bare Qt Widgets window filling the screen, as bench_shell compares the program's start
// against: it links Qt Widgets alone, paints once, says so with its resident size and ends.

#include "residente.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setGeometry(app.primaryScreen()->geometry());
    finestra.show();
    QCoreApplication::processEvents();
    finestra.repaint();
    riportaResidente("pronto");
    return 0;
}

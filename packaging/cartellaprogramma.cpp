// Prints the program folder as the program finds it, so that the package check can start it
// through a link on the PATH and compare it with the folder that really holds the executable.

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << QCoreApplication::applicationDirPath() << '\n';
    return 0;
}

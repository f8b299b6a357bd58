// Renders the program's icon into the sizes of the desktop icon theme:
//   creaicone <icon.svg> <output folder> <file name> <size>...
// writes <output folder>/<size>x<size>/apps/<file name>.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// Returns 2 for wrong arguments and 1 when the icon cannot be loaded or a file cannot be written.
// Sizes are handled in the order given, so a failure at one leaves the files of the earlier ones
// in place.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // the icon's text needs the fonts
    const QStringList argomenti = app.arguments();
    QTextStream errori(stderr);
    // The program's own name counts too: five entries are that name, the icon, the folder, the
    // file name and one size.
    if (argomenti.size() < 5) {
        errori << "uso: creaicone <icona.svg> <cartella> <nome file> <lato>...\n";
        return 2;
    }
    QSvgRenderer svg(argomenti.at(1));
    if (!svg.isValid()) {
        errori << "icona non valida: " << argomenti.at(1) << '\n';
        return 1;
    }
    for (qsizetype i = 4; i < argomenti.size(); ++i) {
        bool ok = false;
        const int lato = argomenti.at(i).toInt(&ok);
        if (!ok || lato <= 0) {
            errori << "lato non valido: " << argomenti.at(i) << '\n';
            return 2;
        }
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, which would show wherever the icon paints
        // nothing.
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&pittore);
        pittore.end();
        // One arg() fills both places: 48 gives /48x48/apps.
        const QString cartella = argomenti.at(2) + QStringLiteral("/%1x%1/apps").arg(lato);
        const QString file = cartella + u'/' + argomenti.at(3);
        if (!QDir().mkpath(cartella) || !immagine.save(file, "PNG")) {
            errori << "non posso scrivere " << file << '\n';
            return 1;
        }
    }
    return 0;
}

/*
 * Sets the look and language of the whole application: font substitutions, style, name, icon,
 * default locale and Qt's translations. prepara does it all in one call and needs a QApplication
 * that already exists.
 */
#include "aspetto.h"

#include "platform/stile.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Aspetto {

void sostituisciCaratteri()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

void prepara(QApplication &app)
{
    sostituisciCaratteri();
    // QApplication takes ownership of the style.
    QApplication::setStyle(new StileLessivo);
    QApplication::setApplicationName(QStringLiteral("Lessivo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/immagini/icona.svg")));
    // The program speaks Italian: the standard dialogs too, whatever the machine's language, and
    // so do its dates, calendars and numbers.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *nome : {"qtbase_it", "qtmultimedia_it"}) {
        // Owned by the application, so an installed translator lasts as long as it does; one that
        // fails to load is deleted at once and start-up goes on without it.
        auto *t = new QTranslator(&app);
        if (t->load(QString::fromLatin1(nome), dir))
            QApplication::installTranslator(t);
        else
            delete t;
    }
}

} // namespace Aspetto

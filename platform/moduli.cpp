#include "moduli.h"

#include <QPluginLoader>

namespace Moduli {

QString cartella(const QString &cartellaProgramma)
{
    return cartellaProgramma + QStringLiteral("/moduli");
}

QObject *carica(const QString &cartellaProgramma, const char *nome)
{
    // Only the program folder's own file: never a module of that name found on a search path.
    QPluginLoader caricatore(cartella(cartellaProgramma) + QStringLiteral("/lib") +
                             QString::fromLatin1(nome) + QStringLiteral(".so"));
    // The root object is the library's, and stays when the loader goes; a second loader of the
    // same file gives the same object back.
    return caricatore.instance();
}

} // namespace Moduli

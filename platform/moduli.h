#pragma once
// The parts of the program that its first screens do not use (the feedback sounds' player, the
// voice that reads aloud) live in shared modules in the folder "moduli" of the program folder,
// each with the libraries it needs: a start maps and relocates only what it shows, and each part
// is loaded when it is first needed.

#include <QString>

class QObject;

namespace Moduli {

// The folder of the modules of the program folder `cartellaProgramma`.
QString cartella(const QString &cartellaProgramma);

// The root object of the module `nome` (its file "lib<nome>.so" in that folder), loaded the first
// time it is asked for and kept for the rest of the run; null when the module is not there or
// cannot be loaded.
QObject *carica(const QString &cartellaProgramma, const char *nome);

// The module `nome` as the interface `T` it implements; null as above, and for a module that is
// not that interface. A program built with the module inside it (as a test that draws what the
// module draws) has it without a file.
template <class T> T *interfaccia(const QString &cartellaProgramma, const char *nome);

} // namespace Moduli

#include <QObject>
#include <QPluginLoader>

template <class T> T *Moduli::interfaccia(const QString &cartellaProgramma, const char *nome)
{
    const QObjectList interni = QPluginLoader::staticInstances();
    for (QObject *o : interni)
        if (T *t = qobject_cast<T *>(o))
            return t;
    return qobject_cast<T *>(carica(cartellaProgramma, nome));
}

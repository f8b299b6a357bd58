#pragma once
// Byte fixtures on disk: a list, a settings file or a lock written exactly as given.

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes `bytes` to `percorso`, replacing what was there; the test stops if it cannot.
inline QString scriviFixture(const QString &percorso, const QByteArray &bytes)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(percorso));
    return percorso;
}

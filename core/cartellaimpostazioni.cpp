#include "cartellaimpostazioni.h"

#include "autore.h"
#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

QByteArray testoLeggimi()
{
    const QStringList righe = {
        QStringLiteral("Questa cartella contiene i files di impostazione dei programmi presenti "
                       "nel sito ") +
            Autore::sito() + u'.',
        QStringLiteral(" "),
        QStringLiteral("Se qualche programma presenta problemi di funzionamento può essere utile "
                       "cancellare il file *.ini relativo al programma in quata cartella."),
        QStringLiteral(" "),
        QStringLiteral("Non cancellare questo file."),
    };
    const QString fine = QLatin1String(Testo::fineRiga());
    return Testo::codifica(righe.join(fine) + fine).byte;
}

bool CreaCartellaImpostazioni(const QString &cartella)
{
    const bool esisteva = QFileInfo(cartella).isDir();
    if (!QDir().mkpath(cartella))
        return false;
    // Every user of the machine keeps the settings here: all may write, and the sticky bit
    // keeps each from removing another's files. Set explicitly, so that no umask narrows it.
    // A folder that was already there is left as its owner made it.
    if (!esisteva)
        ::chmod(QFile::encodeName(cartella).constData(), 01777);
    const QString leggimi = cartella + QLatin1String(kFileLeggimi);
    if (!Testo::scriviFileAtomico(leggimi, testoLeggimi()))
        return false;
    Testo::apriATutti(leggimi);
    return true;
}

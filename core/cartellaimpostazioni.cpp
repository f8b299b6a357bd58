#include "cartellaimpostazioni.h"

#include "autore.h"
#include "lists/testo.h"

#include <QDir>
#include <QStringList>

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
    if (!QDir().mkpath(cartella))
        return false;
    return Testo::scriviFileAtomico(cartella + QLatin1String(kFileLeggimi), testoLeggimi());
}

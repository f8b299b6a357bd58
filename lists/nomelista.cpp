#include "nomelista.h"

#include "testo.h"

#include <QStringList>

QString caratteriNonUsabiliNelNome(const QString &percorso)
{
    // Tried one character at a time, so that one outside the basic plane is named whole.
    QStringList elenco;
    for (char32_t c : percorso.toUcs4()) {
        const QString uno = QString::fromUcs4(&c, 1);
        if (!Testo::codifica(uno).ok() && !elenco.contains(uno))
            elenco.append(uno);
    }
    return elenco.join(u' ');
}

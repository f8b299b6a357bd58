/*
 * Turns the reading settings into what is drawn: text in capitals when asked, and a factor for its
 * size.
 */
#include "impostazionilettura.h"

#include <QLocale>

QString ImpostazioniLettura::mostrato(const QString &testo) const
{
    if (!StampatoMaiuscolo)
        return testo;
    // Italian rules: "è" is "È", an apostrophe stays ("L'ALBERO").
    static const QLocale italiano(QLocale::Italian, QLocale::Italy);
    return italiano.toUpper(testo);
}

double ImpostazioniLettura::ingrandimento() const
{
    // A number outside the enum counts as the designed size.
    switch (DimensioneTesto) {
    case DimensionePiuGrande:
        return 1.25;
    case DimensioneMassima:
        return 1.5;
    default:
        return 1.0;
    }
}

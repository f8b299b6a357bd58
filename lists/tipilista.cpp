/*
 * Keeps the fixed facts of each list kind in one constant table and builds folder and default-file
 * paths from it by joining strings, without looking at the disk.
 */
#include "tipilista.h"

#include <array>

namespace {
// Rows must follow the order of the TipoLista enumerators: the lookup uses the enumerator's value
// as the index and does not compare the tipo field.
const std::array<DescrizioneLista, 6> kTipi = {{
    {TipoLista::FrasiDaOrdinare, "frasi da ordinare", "frasi difficili.txt", 1},
    {TipoLista::SoggettoPredicato, "soggettopredicato", "lista.txt", 2},
    {TipoLista::Predicato, "predicato", "lista.txt", 3},
    {TipoLista::Soggetto, "soggetto", "lista.txt", 3},
    {TipoLista::Componi, "componi", "lista.txt", 3},
    {TipoLista::Espansioni, "espansioni", "lista.txt", 3},
}};
} // namespace

const DescrizioneLista &descrizioneLista(TipoLista tipo)
{
    return kTipi.at(static_cast<size_t>(tipo));
}

QString cartellaLista(const QString &cartellaProgramma, TipoLista tipo)
{
    return cartellaProgramma + QStringLiteral("/testivorbel/") +
           QString::fromLatin1(descrizioneLista(tipo).cartella) + u'/';
}

QString percorsoPredefinito(const QString &cartellaProgramma, TipoLista tipo)
{
    return cartellaLista(cartellaProgramma, tipo) +
           QString::fromLatin1(descrizioneLista(tipo).filePredefinito);
}

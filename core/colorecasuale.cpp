/*
 * Picks an entry by position with a draw of Uso::Colore; the 1 added to the draw comes off again
 * for the index.
 */
#include "colorecasuale.h"

#include "casuale.h"

const std::array<quint32, 18> kTabellaColori = {
    12632319, 8421631, 8421631, 8438015,  33023,    12648447, 65535,    16576,    16761024,
    49152,    33023,   8438015, 16761024, 16761087, 16761087, 15724527, 16761087, 16711935,
};

quint32 ColoreCasuale(Casuale &casuale)
{
    const int k = casuale.intero(18, Uso::Colore) + 1;
    return kTabellaColori.at(size_t(k - 1));
}

// Feeds arbitrary bytes to the settings reader; a record read from ASCII text, written and read
// again, must come back the same.

#include "core/impostazioni.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray byte(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<Impostazioni> imp = leggiImpostazioni(byte);
    if (!imp)
        return 0;
    bool ascii = true;
    for (char c : byte)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    QString nonCodificabili;
    const QByteArray scritto = testoImpostazioni(*imp, &nonCodificabili);
    if (!ascii || !nonCodificabili.isEmpty())
        return 0;
    const std::optional<Impostazioni> riletto = leggiImpostazioni(scritto);
    if (!riletto || !(*riletto == *imp))
        std::abort();
    return 0;
}

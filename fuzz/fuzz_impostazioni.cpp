// Feeds arbitrary bytes to the settings reader; any record read, written and read again, must
// come back the same (the writer falls back to UTF-8 for paths the code page cannot hold).

#include "core/impostazioni.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray byte(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<Impostazioni> imp = leggiImpostazioni(byte);
    if (!imp)
        return 0;
    const std::optional<Impostazioni> riletto = leggiImpostazioni(testoImpostazioni(*imp));
    if (!riletto || !(*riletto == *imp))
        std::abort();
    return 0;
}

// Feeds arbitrary bytes to the reader of the teacher's password file; a hash it finds, written
// as the program writes it and read again, must come back the same.

#include "core/chiavedocente.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray byte(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QByteArray hash = ChiaveDocente::leggiHash(byte);
    if (hash.isEmpty())
        return 0;
    if (ChiaveDocente::leggiHash(ChiaveDocente::testoFile(hash)) != hash)
        std::abort();
    return 0;
}

// Feeds arbitrary bytes to the list text decoder and the field reader.

#include "lists/lettorecampi.h"
#include "lists/testo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = Testo::decodeText(bytes);
    FieldReader reader(text);
    qsizetype fields = 0;
    qsizetype chars = 0;
    while (!reader.atEnd()) {
        chars += reader.next().size();
        // Every field consumes at least one character: the reader always reaches the end.
        if (++fields > text.size())
            std::abort();
    }
    if (chars > text.size())
        std::abort();
    return 0;
}

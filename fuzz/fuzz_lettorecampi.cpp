// Feeds arbitrary bytes to the list text decoder and the field reader.

#include "lists/lettorecampi.h"
#include "lists/testo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray byte(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString testo = Testo::decodifica(byte);
    LettoreCampi lettore(testo);
    qsizetype campi = 0;
    qsizetype caratteri = 0;
    while (!lettore.finito()) {
        const QString campo = lettore.prossimo();
        // A field never holds a line break: it ends with its line, quoted or not.
        if (campo.contains(u'\r') || campo.contains(u'\n'))
            std::abort();
        // Nor anything a store of the results could not keep whole.
        if (campo.contains(QChar(u'\0')))
            std::abort();
        for (qsizetype i = 0; i < campo.size(); ++i) {
            const QChar c = campo.at(i);
            if (c.isHighSurrogate() && i + 1 < campo.size() && campo.at(i + 1).isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                std::abort();
        }
        caratteri += campo.size();
        // Every field consumes at least one character: the reader always reaches the end.
        if (++campi > testo.size())
            std::abort();
    }
    if (caratteri > testo.size())
        std::abort();
    return 0;
}

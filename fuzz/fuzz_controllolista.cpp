// Feeds arbitrary bytes, read as a list of each kind, to the word cutter of the spelling and to
// the check of a whole list (without the dictionary, whose reading is Hunspell's): every word and
// every finding must stand inside its text.

#include "editors/controllolista.h"
#include "editors/paroleitaliane.h"
#include "lists/lettorecampi.h"
#include "lists/testo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray byte(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString testo = Testo::decodifica(byte);
    int fine = 0;
    for (const ParoleItaliane::Parola &p : ParoleItaliane::dividi(testo)) {
        if (p.inizio < fine || p.lunghezza <= 0 || p.inizio + p.lunghezza > testo.size())
            std::abort();
        fine = p.inizio + p.lunghezza;
        ParoleItaliane::numeroValido(testo.mid(p.inizio, p.lunghezza));
    }
    for (TipoLista tipo : {TipoLista::FrasiDaOrdinare, TipoLista::SoggettoPredicato,
                           TipoLista::Soggetto, TipoLista::Componi, TipoLista::Espansioni}) {
        LettoreCampi lettore(testo);
        QList<QStringList> righe;
        while (!lettore.finito() && righe.size() < 100) {
            QStringList riga;
            for (int i = 0; i < descrizioneLista(tipo).campi; ++i)
                riga.append(lettore.prossimo().trimmed());
            righe.append(riga);
        }
        for (const Rilievo &r : ControlloLista(tipo, nullptr).controlla(righe)) {
            if (r.frase < 0 || r.frase > righe.size() || r.motivo.isEmpty())
                std::abort();
            if (r.frase == 0 || r.campo < 0)
                continue;
            const QString &campo = righe.at(r.frase - 1).value(r.campo);
            if (r.campo >= righe.at(r.frase - 1).size() || r.inizio < 0 || r.lunghezza < 0 ||
                r.inizio + r.lunghezza > campo.size())
                std::abort();
        }
    }
    return 0;
}

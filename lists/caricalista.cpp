/*
 * Turns a list file into records: settles the path, reads and decodes the bytes, then draws fields
 * one by one from a single stream. A line end separates fields just as a comma does, so a line
 * short of a field takes the first one of the next line.
 */
#include "caricalista.h"

#include "lettorecampi.h"
#include "testo.h"

#include <QFileInfo>
#include <algorithm>

ListaCaricata CaricaLista(QString &percorso, const QString &predefinito, const CampiFrase &campi)
{
    ListaCaricata lista;
    EsitoCaricamento &esito = lista.esito;
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile()) {
        percorso = predefinito;
        esito.predefinita = true;
    }
    const std::optional<QByteArray> byte = Testo::leggiFile(percorso);
    if (!byte) {
        esito.illeggibile = true;
        return lista;
    }

    LettoreCampi lettore(Testo::decodifica(*byte));
    while (!lettore.finito()) {
        // Reached only with text still unread, so a file of exactly 500 records is not marked as
        // cut.
        if (lista.frasi.size() == kMassimoFrasi) {
            esito.troncata = true;
            // The rest is only counted, so that the teacher can be told how many were kept.
            const qsizetype perRecord = std::max<qsizetype>(1, campi.size());
            while (!lettore.finito()) {
                ++esito.frasiNelFile;
                for (qsizetype campo = 0; campo < perRecord; ++campo)
                    lettore.prossimo();
            }
            break;
        }
        Frase &frase = lista.frasi.emplace_back();
        esito.frasiNelFile = int(lista.frasi.size());
        for (qsizetype campo = 0; campo < campi.size(); ++campo) {
            // The first field is exempt: the outer loop has just seen unread text.
            if (campo > 0 && lettore.finito())
                esito.incompleta = true;
            frase.*campi.at(campo) = lettore.prossimo();
        }
    }
    return lista;
}

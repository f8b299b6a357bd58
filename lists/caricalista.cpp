#include "caricalista.h"

#include "lettorecampi.h"
#include "testo.h"

#include <QFileInfo>
#include <algorithm>

Tabella nuovaTabella() { return Tabella(kMassimoFrasi + 1); }

EsitoCaricamento CaricaLista(QString &percorso, const QString &predefinito,
                             const QList<Tabella *> &destinazioni)
{
    EsitoCaricamento esito;
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile()) {
        percorso = predefinito;
        esito.predefinita = true;
    }
    const std::optional<QByteArray> byte = Testo::leggiFile(percorso);
    if (!byte) {
        esito.illeggibile = true;
        return esito;
    }

    LettoreCampi lettore(Testo::decodifica(*byte));
    while (!lettore.finito()) {
        if (esito.NumeroFrasi == kMassimoFrasi) {
            esito.troncata = true;
            // The rest is only counted, so that the teacher can be told how many were kept.
            const qsizetype campi = std::max<qsizetype>(1, destinazioni.size());
            while (!lettore.finito()) {
                ++esito.frasiNelFile;
                for (qsizetype campo = 0; campo < campi; ++campo)
                    lettore.prossimo();
            }
            break;
        }
        const int n = ++esito.NumeroFrasi;
        esito.frasiNelFile = n;
        for (int campo = 0; campo < destinazioni.size(); ++campo) {
            if (campo > 0 && lettore.finito())
                esito.incompleta = true;
            const QString valore = lettore.prossimo();
            Tabella *t = destinazioni.at(campo);
            if (t) {
                if (t->size() <= n)
                    t->resize(kMassimoFrasi + 1);
                (*t)[n] = valore;
            }
        }
    }
    return esito;
}

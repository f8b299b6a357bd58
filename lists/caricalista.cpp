#include "caricalista.h"

#include "lettorecampi.h"
#include "testo.h"

#include <QFileInfo>

Tabella nuovaTabella() { return Tabella(kMassimoFrasi + 1); }

EsitoCaricamento CaricaLista(QString &percorso, const QString &predefinito,
                             const QList<Tabella *> &destinazioni)
{
    EsitoCaricamento esito;
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile()) {
        percorso = predefinito;
        esito.predefinita = true;
    }
    const std::optional<QByteArray> bytes = Testo::readFile(percorso);
    if (!bytes) {
        esito.illeggibile = true;
        return esito;
    }

    FieldReader reader(Testo::decodeText(*bytes));
    while (!reader.atEnd()) {
        if (esito.NumeroFrasi == kMassimoFrasi) {
            esito.troncata = true;
            break;
        }
        const int n = ++esito.NumeroFrasi;
        for (int campo = 0; campo < destinazioni.size(); ++campo) {
            if (campo > 0 && reader.atEnd())
                esito.incompleta = true;
            const QString valore = reader.next();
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

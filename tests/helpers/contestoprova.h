#pragma once
// The context an exercise screen is given, for tests: a fresh state in a temporary folder,
// sounds that are only recorded, and a way back to the menu that only counts.

#include "core/statoapplicazione.h"
#include "helpers/navigazionefinta.h"
#include "helpers/suonifinti.h"
#include "scoring/contestoesercizio.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

struct ContestoProva {
    ContestoProva()
        : stato(dir.filePath(QStringLiteral("prog")), dir.path() + u'/'),
          suoni(stato.impostazioni, stato.casuale, stato.cartellaProgramma, riproduttore),
          contesto{stato, suoni, navigazione}
    {}

    // Writes a list fixture and makes it the subject/predicate list in use.
    QString listaSoggettoPredicato(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("lista.txt"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the list fixture");
        f.write(bytes);
        stato.impostazioni.PercorsoSoggettoPredicato = path;
        return path;
    }

    QTemporaryDir dir;
    StatoApplicazione stato;
    RiproduttoreFinto riproduttore;
    Suoni suoni;
    NavigazioneFinta navigazione;
    ContestoEsercizio contesto;
};

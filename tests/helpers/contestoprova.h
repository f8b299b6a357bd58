#pragma once
// The context an exercise screen is given, for tests: a fresh state in a temporary folder,
// sounds that are only recorded (and off unless a test turns them on), a reader that only
// records (read aloud off unless a test turns it on), and requests to the navigator that are
// only recorded (a test follows its screen's with `navigazione.segui`).

#include "core/statoapplicazione.h"
#include "frame/contestoesercizio.h"
#include "helpers/fixture.h"
#include "helpers/lettorefinto.h"
#include "helpers/richiestefinte.h"
#include "helpers/suonifinti.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

struct ContestoProva {
    ContestoProva()
        : stato(dir.filePath(QStringLiteral("prog")), dir.path() + u'/'),
          suoni(stato.impostazioni, stato.casuale, stato.cartellaProgramma, riproduttore),
          contesto{stato, suoni, lettore, nullptr}
    {
        stato.impostazioni.SuoniAttivi = false;
    }

    // Writes a list fixture and makes it the list in use of its kind.
    QString lista(TipoLista tipo, const QByteArray &bytes)
    {
        const QString path =
            scriviFixture(dir.filePath(QStringLiteral("lista%1.txt").arg(int(tipo))), bytes);
        stato.impostazioni.percorso(tipo) = path;
        return path;
    }
    // The program folder of the shipped lists and sounds, with the settings of a new user: the
    // lists in use are the shipped ones.
    void usaDatiDelProgramma(const QString &cartella)
    {
        stato.cartellaProgramma = cartella;
        ImpostazioniPredefinite(stato.impostazioni, cartella);
    }
    QString listaSoggettoPredicato(const QByteArray &bytes)
    {
        return lista(TipoLista::SoggettoPredicato, bytes);
    }

    QTemporaryDir dir;
    StatoApplicazione stato;
    RiproduttoreFinto riproduttore;
    Suoni suoni;
    LettoreFinto lettore;
    RichiesteFinte navigazione;
    ContestoEsercizio contesto;
};

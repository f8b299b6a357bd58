#pragma once
// The module-wide state of the program, created once at start and handed to every screen.
// Tests create their own.

#include "core/casuale.h"
#include "core/filtroscansione.h"
#include "core/impostazioni.h"
#include "core/impostazioniaccesso.h"
#include "core/punteggio.h"
#include "lists/caricalista.h"

#include <QString>
#include <QVector>

// A table of 501 entries used from entry 1, as the exercises address their records.
using Tabella = QVector<QString>;
Tabella nuovaTabella();

// The shared list arrays as a turn uses them: the records of the last load and the number of
// the record in play. Turns take this, not the whole state.
struct TabelleCondivise {
    const Tabella &Soggetti;
    const Tabella &Predicati;
    const Tabella &Espansioni;
    const qint16 &NumeroFrasi;
    qint16 &IndiceCorrente;
};

struct StatoApplicazione {
    StatoApplicazione(QString cartellaProgramma, QString cartellaImpostazioni);

    QString cartellaProgramma;    // the folder of the executable, without a trailing separator
    QString cartellaImpostazioni; // with its trailing separator
    Impostazioni impostazioni;
    ImpostazioniAccesso accesso; // the switch-access settings, in a file of their own
    QString DomandaUscita;       // the leave prompt, set once here for the whole run

    Tabella Soggetti;
    Tabella Predicati;
    Tabella Espansioni;
    qint16 NumeroFrasi = 0;
    qint16 IndiceCorrente = 0;

    // The score the exercises share; the word-order screen keeps its own.
    Punteggio punteggio;

    Casuale casuale;

    // When the pupil last selected by scanning (monotonic clock, ms; -1: not yet): the pause
    // after a selection goes on on the screen that the selection opened.
    qint64 ultimaSceltaPupillo = -1;

    // The switch filtering of the access settings, as every scanning screen takes it, with the
    // time of the last selection that the screens share.
    FiltroScansione filtroScansione()
    {
        return {accesso.accettazioneMs(), accesso.pausaMs(), accesso.primoPasso(),
                &ultimaSceltaPupillo};
    }

    TabelleCondivise tabelle()
    {
        return {Soggetti, Predicati, Espansioni, NumeroFrasi, IndiceCorrente};
    }

    QString percorsoImpostazioni() const;
    QString percorsoAccesso() const;
    QString percorsoPredefinito(TipoLista tipo) const;
    // The list-in-use loader of one kind into the given tables; the count of records goes to
    // `numero` (NumeroFrasi when null; the word-order screen keeps a count of its own).
    EsitoCaricamento carica(TipoLista tipo, const QList<Tabella *> &destinazioni,
                            qint16 *numero = nullptr);
};

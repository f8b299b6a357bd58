#pragma once
// The module-wide state of the program, created once at start and handed to every screen.
// Tests create their own.

#include "core/accessoschermo.h"
#include "core/casuale.h"
#include "core/filtroscansione.h"
#include "core/impostazioni.h"
#include "core/impostazioniaccesso.h"
#include "core/punteggio.h"
#include "lists/caricalista.h"

#include <QString>
#include <QUuid>

struct StatoApplicazione {
    StatoApplicazione(QString cartellaProgramma, QString cartellaImpostazioni);

    QString cartellaProgramma;    // the folder of the executable, without a trailing separator
    QString cartellaImpostazioni; // with its trailing separator
    Impostazioni impostazioni;
    ImpostazioniAccesso accesso; // the switch-access settings, in a file of their own
    QString DomandaUscita;       // the leave prompt, set once here for the whole run

    // Who works now, as chosen on "Chi lavora oggi?". While a pupil of the store works
    // (`alunno` their key), `impostazioni` and `accesso` are theirs and the guest's wait in
    // `ospite`; the files always keep the guest's. `chiLavora` is the name that was chosen, the
    // guest's included; empty while nobody was chosen (no pupils: everyone is the guest).
    QUuid alunno; // null: the guest
    QString chiLavora;
    struct {
        Impostazioni impostazioni;
        ImpostazioniAccesso accesso;
    } ospite;

    bool alunnoAlLavoro() const { return !alunno.isNull(); }
    void usaAlunno(const QUuid &chiave, const QString &nome, const Impostazioni &imp,
                   const ImpostazioniAccesso &acc);
    void usaOspite(const QString &nome);
    // The guest's settings, in use or waiting.
    const Impostazioni &impostazioniOspite() const
    {
        return alunnoAlLavoro() ? ospite.impostazioni : impostazioni;
    }
    const ImpostazioniAccesso &accessoOspite() const
    {
        return alunnoAlLavoro() ? ospite.accesso : accesso;
    }

    // The score the exercises share; the word-order screen keeps its own.
    Punteggio punteggio;

    Casuale casuale;

    // When the pupil last selected by scanning (monotonic clock, ms; -1: not yet): the pause
    // after a selection goes on on the screen that the selection opened.
    qint64 ultimaSceltaPupillo = -1;

    // The editors said that the PC has no Italian dictionary to check the teacher's words
    // with: they say it once a run.
    bool dettoSenzaDizionario = false;

    // The switch filtering of the access settings, as every scanning screen takes it, with the
    // time of the last selection that the screens share.
    FiltroScansione filtroScansione() { return filtroScansione(accesso); }
    FiltroScansione filtroScansione(const ImpostazioniAccesso &acc)
    {
        return {acc.accettazioneMs(), acc.pausaMs(),       acc.primoPasso(),
                &ultimaSceltaPupillo, acc.GiriScansione, acc.ScansioneTenendo};
    }

    // A screen driven by these settings, as the input layer takes it.
    AccessoSchermo accessoSchermo(const Impostazioni &imp, const ImpostazioniAccesso &acc)
    {
        return {imp.modalita(),       imp.velocita(acc.PassoSottoIlSecondo),
                filtroScansione(acc), acc.sensori(),
                imp.ColoreScansione,  acc.sostaMs(),
                acc.livelloSpessore()};
    }

    QString percorsoImpostazioni() const;
    QString percorsoAccesso() const;
    QString percorsoPredefinito(TipoLista tipo) const;
    // The list in use of one kind, its fields into the members `campi` names; an empty or
    // missing path is put back to the kind's default list in the settings.
    ListaCaricata carica(TipoLista tipo, const CampiFrase &campi);
};

#pragma once
// Start-up: refuses a second copy, makes sure the settings folder and its read-me exist, loads
// the settings, seeds the one random generator and shows the first screen.

#include <QLockFile>
#include <QString>
#include <memory>

struct StatoApplicazione;
class Navigatore;

struct OpzioniAvvio {
    QString cartellaImpostazioni; // with its trailing separator
    QString cartellaProgramma;    // without a trailing separator
    QString fileBlocco;           // the lock that tells a second copy apart; empty: none to be had
    bool mostraPrimoSchermo = true;
};

// What a run holds for its whole life.
struct Sessione {
    explicit Sessione(const OpzioniAvvio &opzioni);
    ~Sessione();
    QLockFile blocco;
    std::unique_ptr<StatoApplicazione> stato;
    std::unique_ptr<Navigatore> navigatore;
};

// Null when another copy is running (its message has been shown then). A lock that cannot be
// taken for any other reason (no room, no right to write) does not stop the program: it cannot
// tell whether another copy runs, and refusing would keep the pupil out.
std::unique_ptr<Sessione> AvvioProgramma(const OpzioniAvvio &opzioni);

// The folder of this user's start-up lock: `runtime`, the session's runtime folder, when it
// belongs to the user and nobody else can write in it; otherwise the folder "lessivo-<uid>"
// under `temporanea`, created for the user alone. Empty when neither can be had, and never a
// folder another user could fill with a file of the lock's name.
QString cartellaBlocco(const QString &runtime, const QString &temporanea);
// The lock of this user's runs, in the session's runtime folder or else under the temporary
// folder; empty when there is no place for it.
QString percorsoBloccoUtente();

QString testoSecondaCopia();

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
    QString fileBlocco;           // the lock that tells a second copy apart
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

// Null when another copy is running (its message has been shown then).
std::unique_ptr<Sessione> AvvioProgramma(const OpzioniAvvio &opzioni);

QString testoSecondaCopia();

#pragma once
// A pupil's progress over a period, read back from the store: per exercise and day the share of
// right answers and the time per sentence, the visits, and the sentences most often wrong.

#include "archivio/risultati.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Archivio;

// Whole days of the PC's calendar, both ends included; a null end leaves that side open.
struct Periodo {
    QDate dal;
    QDate al;
    static Periodo ultimaSettimana(QDate oggi) { return {oggi.addDays(-6), oggi}; }
    static Periodo ultimoMese(QDate oggi) { return {oggi.addMonths(-1).addDays(1), oggi}; }
    // From 1 September to 31 August: the school year that holds `oggi`.
    static Periodo annoScolastico(QDate oggi);
    qint64 inizioMs() const;
    qint64 fineMs() const; // the first millisecond after the period
};

struct PuntoAndamento {
    QString esercizio;
    QDate giorno;
    int turni = 0;
    int giusti = 0;
    double tempoMedio = 0; // milliseconds per sentence
    double quotaGiusti() const { return turni ? double(giusti) / turni : 0; }
};

struct RigaVisita {
    VisitaEsercizio visita;
    int turni = 0;
    int giusti = 0;
    qint64 ultimoTurno = 0; // when its last turn ended; 0 without turns
    // The end of the visit; for one never closed (a program killed), the end of its last turn.
    qint64 fine() const { return visita.fine ? visita.fine : ultimoTurno; }
};

struct FraseSbagliata {
    QString esercizio;
    QString frase;
    int sbagliate = 0; // turns of this sentence not right
    int errati = 0;    // wrong tries in them
    int turni = 0;
};

// "Ripasso" on one list: the sentences of it the review boxes have seen, and those learned.
struct RipassoLista {
    QString lista; // the list's path
    int imparate = 0;
    int viste = 0;
};

struct Andamento {
    QList<PuntoAndamento> punti; // by exercise, then by day
    QList<RigaVisita> visite;    // by start
    QList<FraseSbagliata> frasi; // the most often wrong first
    QList<RipassoLista> ripasso; // by list, whatever the period
};

// Nothing when the store cannot be read (Archivio::ultimoMotivo says why).
std::optional<Andamento> leggiAndamento(Archivio &archivio, const QUuid &alunno,
                                        const Periodo &periodo, int quanteFrasi = 10);

// The pupil's sentences most often wrong in the period, in one exercise ("": in any), the most
// often wrong first.
std::optional<QList<FraseSbagliata>> leggiFrasiSbagliate(Archivio &archivio, const QUuid &alunno,
                                                         const Periodo &periodo,
                                                         const QString &esercizio = QString(),
                                                         int quante = 10);

// What of `andamento` is about one exercise: its points, its visits and its sentences; the
// review boxes' lists, which belong to no exercise, stay.
Andamento soloEsercizio(const Andamento &andamento, const QString &esercizio);

// Every turn of the pupil in the period with its visit, in the order played.
struct RigaTurno {
    VisitaEsercizio visita;
    TurnoSvolto turno;
};
std::optional<QList<RigaTurno>> leggiTurni(Archivio &archivio, const QUuid &alunno,
                                           const Periodo &periodo = {});

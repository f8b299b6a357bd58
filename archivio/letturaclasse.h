#pragma once
// What "La classe" reads from the store: the turns of a class's pupils in a period and in the
// one of the same length before it, and the sentences the class most often got wrong in one
// exercise.

#include "archivio/alunno.h"
#include "archivio/andamento.h"
#include "archivio/tabellaclasse.h"

#include <QList>
#include <optional>

class Archivio;

// The classes of `alunni`, each once, in order; pupils without a class are not one.
QStringList classiDi(const QList<Alunno> &alunni);
// The pupils of `classe` (every pupil when empty), as the table lists them.
QList<AlunnoClasse> alunniDellaClasse(const QList<Alunno> &alunni, const QString &classe);

// The turns of the pupils of `classe` (every pupil's when empty) in `periodo` and in the period
// before it; nothing when the store cannot be read (Archivio::ultimoMotivo says why).
std::optional<QList<TurnoClasse>> leggiTurniClasse(Archivio &archivio, const QString &classe,
                                                   const Periodo &periodo);
// The sentences of `esercizio` that the pupils of `classe` most often did not get right at the
// first try in `periodo`, the most often first.
std::optional<QList<FraseSbagliata>>
leggiFrasiSbagliateClasse(Archivio &archivio, const QString &classe, const QString &esercizio,
                          const Periodo &periodo, int quante = 20);

#pragma once
// One write of a pupil's results or settings, as the store keeps it waiting: in memory when the
// file cannot take it, and in the PC's queue for a school's server, where it is stored in the
// bytes `codifica` makes (a version byte first; every version ever written is read back).

#include "archivio/risultati.h"

#include <QByteArray>
#include <optional>

struct Operazione {
    enum class Tipo { Visita, Turno, Chiusura, Impostazioni };
    Tipo tipo = Tipo::Visita;
    VisitaEsercizio visita; // whole for Visita; its key, pupil and end for the others
    TurnoSvolto turno;
    QByteArray impostazioni, accesso; // for Impostazioni, of the pupil `visita.alunno`
    // A write queued before the pupils had keys: the pupil's row number on its server.
    qint64 rigaAlunno = 0;
    QByteArray codifica() const;
    bool frase() const { return tipo == Tipo::Turno; } // a finished sentence
    // Nothing for bytes that are no write of any version (damaged in the file).
    static std::optional<Operazione> decodifica(const QByteArray &byte);
};

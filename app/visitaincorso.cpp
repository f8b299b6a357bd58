/*
 * Turns the signals of an exercise screen into stored visits and turns. The constructor opens a
 * visit, registra files each finished turn under the visit's key, and chiudi ends it when the menu
 * is asked for or the object is destroyed. The key is the state they share: while it is null no
 * visit is open, and the next turn opens one.
 */
#include "visitaincorso.h"

#include "archivio/archivio.h"
#include "exercises/comune/schermoesercizio.h"
#include "exercises/comune/turnobase.h"

#include <QDateTime>

namespace {
qint64 adesso() { return QDateTime::currentMSecsSinceEpoch(); }
} // namespace

VisitaInCorso::VisitaInCorso(Archivio &archivio, SchermoEsercizio *schermo, const QUuid &alunno,
                             const QString &esercizio, ModoInput modo)
    : QObject(schermo), m_archivio(&archivio), m_schermo(schermo)
{
    m_visita.alunno = alunno;
    m_visita.esercizio = esercizio;
    m_visita.modo = modo;
    connect(schermo, &SchermoEsercizio::turnoConcluso, this, &VisitaInCorso::registra);
    connect(schermo, &SchermoEsercizio::richiestoMenu, this, &VisitaInCorso::chiudi);
    apri(adesso());
}

// Covers a screen closed without asking for the menu; after a visit already closed it does
// nothing.
VisitaInCorso::~VisitaInCorso() { chiudi(); }

void VisitaInCorso::apri(qint64 inizio)
{
    if (!m_archivio || !m_schermo)
        return;
    VisitaEsercizio v = m_visita;
    v.lista = m_schermo->listaInUso();
    v.inizio = inizio;
    // Keeps the list the visit was opened with, which registra compares with the one in use.
    m_visita = v;
    m_chiave = m_archivio->iniziaVisita(v);
}

void VisitaInCorso::chiudi()
{
    if (m_archivio && !m_chiave.isNull())
        m_archivio->chiudiVisita(m_chiave, adesso());
    // With the key null a second call does nothing, so the menu signal and the destructor can both
    // close.
    m_chiave = QUuid();
}

void VisitaInCorso::registra(const TurnoConcluso &turno)
{
    if (!m_archivio || !m_schermo)
        return;
    const qint64 quando = adesso();
    if (m_chiave.isNull() || m_schermo->listaInUso() != m_visita.lista) {
        chiudi();
        // The turn began before this moment, so the new visit is dated back to its start: a turn
        // of 4000 ms ending at 10:00:10 opens a visit at 10:00:06.
        apri(quando - turno.durataMs);
    }
    // A board of several sentences is stored sentence by sentence, as the other exercises
    // store theirs, so that the sentences most often wrong are sentences.
    if (!turno.frasi.isEmpty()) {
        // Each sentence gets its own end time, counted from the board's start: in a board of 9000
        // ms, sentences of 4000 and 5000 ms end 5000 ms ago and now.
        qint64 fine = quando - turno.durataMs;
        for (const FraseConclusa &f : turno.frasi) {
            fine += f.durataMs;
            TurnoSvolto t;
            t.frase = f.frase;
            // Clamped first, as a larger count would not fit the 16-bit field.
            t.errati = qint16(qBound(0, f.errati, 32767));
            t.giusto = f.errati == 0;
            t.tempo = f.durataMs;
            t.quando = fine;
            m_archivio->registraTurno(m_chiave, t);
        }
        return;
    }
    TurnoSvolto t;
    t.frase = turno.frase;
    t.errati = qint16(qBound(0, turno.errati, 32767));
    // Every turn ends on the right answer: a right turn is one right at the first try.
    t.giusto = turno.errati == 0;
    t.tempo = turno.durataMs;
    t.quando = quando;
    t.testoRipasso = turno.testoRipasso;
    t.scatola = qint16(turno.scatola);
    t.ultimoRipasso = turno.ultimoRipasso;
    m_archivio->registraTurno(m_chiave, t);
}

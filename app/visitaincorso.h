#pragma once
// A pupil's visit to an exercise screen, kept in the store: opened with the screen, each turn
// stored as it ends, closed as the pupil leaves. A visit is one list on one screen: a change of
// list closes it and opens the next. What the store cannot take waits in its memory, and the
// exercise goes on.

#include "archivio/risultati.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

class Archivio;
class SchermoEsercizio;
struct TurnoConcluso;

class VisitaInCorso : public QObject
{
    Q_OBJECT
  public:
    // A child of `schermo`; `esercizio` as the main menu names it.
    VisitaInCorso(Archivio &archivio, SchermoEsercizio *schermo, const QUuid &alunno,
                  const QString &esercizio, ModoInput modo);
    ~VisitaInCorso() override;

    // The key of the visit open now.
    QUuid chiave() const { return m_chiave; }

  private:
    void apri(qint64 inizio);
    void chiudi();
    void registra(const TurnoConcluso &turno);

    QPointer<Archivio> m_archivio; // the navigator's, which may go first as the program ends
    QPointer<SchermoEsercizio> m_schermo;
    VisitaEsercizio m_visita;
    QUuid m_chiave; // null: no visit open
};

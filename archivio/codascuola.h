#pragma once
// The PC's file as a school's server's queue and as the copy of its pupils: the writes waiting
// for that server in order (each as the bytes of an Operazione), those it refused for what they
// hold set aside with its reason, and its pupils with their settings as it last gave them, for
// the days without it. On the connection of the PC's file store, which tells its failures.

#include "archivio/alunno.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class Archivio;

// A write the school's server refused for what it holds, kept aside in the PC's file.
struct ScritturaScartata {
    qint64 quando = 0;  // when it was set aside, ms since the epoch
    bool frase = false; // a finished sentence
    QString motivo;     // the server's own words
};

class CodaScuola
{
  public:
    // `file`: the PC's file store; `servizio`: the server's libpq service.
    CodaScuola(Archivio &file, const QString &servizio);

    bool accoda(const QByteArray &dati, bool turno);
    // The first `quante` writes waiting, with their numbers.
    std::optional<QList<QPair<qint64, QByteArray>>> prime(int quante);
    // Takes off the queue every write up to that number.
    bool togliFinoA(qint64 finoA);
    // Takes that write off the queue into the writes set aside, with the server's reason.
    bool mettiDaParte(qint64 n, const QByteArray &dati, bool turno, const QString &motivo);
    std::optional<QList<ScritturaScartata>> scartate();
    // The writes in the queue; or only the finished sentences among them.
    int conta(bool soloTurni = false);
    // The server's pupils as just read, with the settings of a pupil's own still waiting in the
    // queue kept over the server's.
    bool copiaAlunni(const QList<Alunno> &alunni);
    std::optional<QList<Alunno>> alunni();

  private:
    Archivio &m_file;
    QString m_servizio;
};

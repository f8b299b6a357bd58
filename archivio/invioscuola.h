#pragma once
// Sends the PC's queue to the school's server from a thread of its own, so that a server that
// is slow, hung or cut off by the network never holds the pupil's screen: the screen's store
// puts each write into the PC's file and asks for a round, which it never waits for. The
// thread has its own store on the server and its own connection to the PC's file; it answers
// by signals, which reach the owner in the owner's thread. After a round that did not reach
// the server the pause (PausaServer) holds for everyone, and the thread's own timer tries
// again when it ends.
//
// The teacher's reads and changes that need the server (a pupil added, "Andamento", "La
// classe", "Prova collegamento") are done here too, on the same connection, one after another
// with the rounds; each is answered by a signal.

#include "archivio/alunno.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>

class Archivio;
class PausaServer;
class QThread;

class InvioScuola : public QObject
{
    Q_OBJECT
  public:
    // How long the program, when it closes, waits for a round still going on a connection
    // that is open (a round of a working server ends well within it). A thread that is still
    // opening a connection is not waited for: libpq cannot be stopped there, and what it was
    // sending stays in the PC's queue for the next run.
    static constexpr int kAttesaChiusuraMs = 5000;

    // A read or change done by the thread on its store of the server; what it gives is
    // answered with `eseguito`.
    using Lavoro = std::function<QVariant(Archivio &server)>;

    InvioScuola(const QString &cartellaImpostazioni, const QString &servizio,
                std::shared_ptr<PausaServer> pausa, int pausaServerMs, QObject *parent = nullptr);
    // Asks the thread to end after what it is doing and joins it, unless it is held in the
    // opening of a connection; no I/O of its own.
    ~InvioScuola() override;

    // From the owner's thread: a round of the queue starts as soon as the thread is free (one
    // round covers every request made before it starts). Never waits.
    void richiedi();
    // The server's pupils read by the thread, into the PC's copy; `alunniLetti` follows.
    void richiediAlunni();
    // The pause after the server was not reached, before the thread tries again by itself.
    void impostaPausa(int ms);
    // `lavoro` on the thread's store of the server, after what the thread is doing; `eseguito`
    // with the same `numero` follows.
    void esegui(quint64 numero, Lavoro lavoro);
    // "Prova collegamento" of `servizio`, the thread's own or another; `eseguito` follows with
    // the message for the teacher.
    void prova(quint64 numero, const QString &servizio);

    class Mittente; // the thread's side

  Q_SIGNALS:
    // A round is over: everything sent, or the server not reached (the queue waits).
    void giroFinito(bool inviato);
    // The server's pupils as just read, already in the PC's copy.
    void alunniLetti(const QList<Alunno> &alunni);
    // They could not be read; `motivo` says why.
    void alunniNonLetti(const QString &motivo);
    // What the request `numero` gave; `motivo` is the store's last reason of failure.
    void eseguito(quint64 numero, const QVariant &valore, const QString &motivo);

  private:
    void avvia();

    std::unique_ptr<QThread> m_thread;
    Mittente *m_mittente = nullptr; // lives in the thread, which deletes it
    std::shared_ptr<std::atomic<bool>> m_ancora;  // a round asked for and not yet begun
    std::shared_ptr<std::atomic<bool>> m_inCorso; // a round going, or queued to the thread
    // Connections to a server being opened by the thread now.
    std::shared_ptr<std::atomic<int>> m_collegamenti;
    // Set when the thread is told to end: nothing more is begun.
    std::shared_ptr<std::atomic<bool>> m_fine;
};

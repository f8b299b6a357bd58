#pragma once
// Sends the PC's queue to the school's server from a thread of its own, so that a server that
// is slow, hung or cut off by the network never holds the pupil's screen: the screen's store
// puts each write into the PC's file and asks for a round, which it never waits for. The
// thread has its own store on the server and its own connection to the PC's file; it answers
// by signals, which reach the owner in the owner's thread. After a round that did not reach
// the server the pause (PausaServer) holds for everyone, and the thread's own timer tries
// again when it ends.

#include "archivio/alunno.h"

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class PausaServer;
class QThread;

class InvioScuola : public QObject
{
    Q_OBJECT
  public:
    // How long the program, when it closes, waits for a round still going: longer than a
    // connection may take (Archivio::kAttesaServerS), so that only a server that hangs on an
    // open connection is left behind.
    static constexpr int kAttesaChiusuraMs = 5000;

    InvioScuola(const QString &cartellaImpostazioni, const QString &servizio,
                std::shared_ptr<PausaServer> pausa, int pausaServerMs, QObject *parent = nullptr);
    // Asks the thread to end after its round and joins it; no I/O of its own.
    ~InvioScuola() override;

    // From the owner's thread: a round of the queue starts as soon as the thread is free (one
    // round covers every request made before it starts). Never waits.
    void richiedi();
    // The server's pupils read by the thread, into the PC's copy; `alunniLetti` follows.
    void richiediAlunni();
    // The pause after the server was not reached, before the thread tries again by itself.
    void impostaPausa(int ms);

    class Mittente; // the thread's side

  Q_SIGNALS:
    // A round is over: everything sent, or the server not reached (the queue waits).
    void giroFinito(bool inviato);
    // The server's pupils as just read, already in the PC's copy.
    void alunniLetti(const QList<Alunno> &alunni);

  private:
    void avvia();

    std::unique_ptr<QThread> m_thread;
    Mittente *m_mittente = nullptr; // lives in the thread, which deletes it
    std::shared_ptr<std::atomic<bool>> m_ancora;  // a round asked for and not yet begun
    std::shared_ptr<std::atomic<bool>> m_inCorso; // a round going, or queued to the thread
};

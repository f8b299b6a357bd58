#pragma once
// Sends the PC's queue to the school's server from a thread of its own, so that a server that
// is slow, hung or cut off by the network never holds the pupil's screen: a write waits for
// the round that sends it only briefly (kAttesaMs), then the screen goes on and the round goes
// on alone. The thread has its own store on the server and its own connection to the PC's file;
// the screen's store only puts the writes into the file and asks for a round.

#include <QString>
#include <memory>

class QThread;

class InvioScuola
{
  public:
    // How long the screen's thread waits for a round it asked for, at most; not at all while a
    // write has already waited that long for the round going (a server that hangs holds the
    // pupil once), nor within the pause after the server was not reached.
    static constexpr int kAttesaMs = 1000;
    // How long the program, when it closes, waits for a round still going: longer than a
    // connection may take (Archivio::kAttesaServerS), so that only a server that hangs on an
    // open connection is left behind.
    static constexpr int kAttesaChiusuraMs = 5000;

    InvioScuola(const QString &cartellaImpostazioni, const QString &servizio, int pausaServerMs);
    ~InvioScuola();
    InvioScuola(const InvioScuola &) = delete;
    InvioScuola &operator=(const InvioScuola &) = delete;

    // From the screen's thread: a round starts as soon as the thread is free; true when it has
    // ended within `ms` (everything sent, or the server not reached).
    bool richiedi(int ms = kAttesaMs);
    // The pause after the server was not reached, before the thread tries again by itself.
    void impostaPausa(int ms);

    struct Stato;   // what the two threads share
    class Mittente; // the thread's side

  private:
    std::shared_ptr<Stato> m_stato;
    std::unique_ptr<QThread> m_thread;
    Mittente *m_mittente = nullptr; // lives in the thread, which deletes it
};

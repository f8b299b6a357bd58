#pragma once
// The pause after the school's server was not reached, shared by the screens' store and the
// sending thread's: within it nobody tries the server again (the screens read the PC's copy,
// the writes wait in the PC's queue), and the sending thread's own timer tries when it ends.

#include <QDeadlineTimer>
#include <algorithm>
#include <atomic>

class PausaServer
{
  public:
    bool attiva() const { return restanteMs() > 0; }
    // Milliseconds still to go; 0 outside the pause.
    qint64 restanteMs() const
    {
        const qint64 fine = m_fine.load();
        return fine == 0 ? 0 : std::max<qint64>(0, fine - ora());
    }
    // The server was not reached: a pause of `ms` from now.
    void inizia(int ms)
    {
        m_fine.store(ora() + ms);
        m_nonRaggiunto.store(true);
    }
    // A shorter pause from now, when one holds.
    void accorcia(int ms)
    {
        if (restanteMs() > ms)
            m_fine.store(ora() + ms);
    }
    // Reached again.
    void togli()
    {
        m_fine.store(0);
        m_nonRaggiunto.store(false);
    }
    // The last try did not reach the server (also once its pause is over).
    bool nonRaggiunto() const { return m_nonRaggiunto.load(); }

  private:
    static qint64 ora() { return QDeadlineTimer::current().deadline(); }
    std::atomic<qint64> m_fine{0}; // on the monotonic clock, in ms; 0: none
    std::atomic<bool> m_nonRaggiunto{false};
};

#include "invioscuola.h"

#include "archivio/archivio.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

static_assert(InvioScuola::kAttesaChiusuraMs > Archivio::kAttesaServerS * 1000 + 1000,
              "closing outwaits a connection that does not answer");

struct InvioScuola::Stato {
    QMutex mutex;
    QWaitCondition finito;
    quint64 chiesti = 0;  // rounds asked for
    quint64 fatti = 0;    // rounds asked for that a finished round has covered
    bool inCorso = false; // a round is going, or queued to the thread
    // A write has already waited its whole time for the round going: the server holds it, and
    // the writes after it do not wait for it again.
    bool trattenuto = false;
};

class InvioScuola::Mittente : public QObject
{
  public:
    Mittente(std::shared_ptr<Stato> stato, const QString &cartella, const QString &servizio,
             int pausaServerMs)
        : m_stato(std::move(stato)), m_cartella(cartella), m_servizio(servizio),
          m_pausaServer(pausaServerMs)
    {
    }

    void impostaPausa(int ms)
    {
        m_pausaServer = ms;
        if (m_server)
            m_server->impostaPausaServer(ms);
    }

    void giro()
    {
        if (!m_server) {
            m_server = std::make_unique<Archivio>(m_cartella, m_servizio, Archivio::Ruolo::Invio);
            m_server->impostaPausaServer(m_pausaServer);
        }
        for (;;) {
            quint64 coperti = 0;
            {
                QMutexLocker blocco(&m_stato->mutex);
                coperti = m_stato->chiesti;
            }
            // Within the pause after the server was not reached this is over at once: the
            // store's own timer tries again when the pause is over.
            const bool inviato = m_server->riprova();
            QMutexLocker blocco(&m_stato->mutex);
            // Not reached: what was asked meanwhile waits for the next write or the store's
            // own retry, rather than another wait on the same server at once.
            if (!inviato)
                coperti = m_stato->chiesti;
            m_stato->fatti = coperti;
            m_stato->finito.wakeAll();
            // Asked again while it went: once more, for what came meanwhile.
            if (m_stato->chiesti == coperti) {
                m_stato->inCorso = false;
                m_stato->trattenuto = false;
                return;
            }
        }
    }

  private:
    // Shared: kept alive by this side too, should the program close while a round goes.
    std::shared_ptr<Stato> m_stato;
    QString m_cartella;
    QString m_servizio;
    int m_pausaServer;
    std::unique_ptr<Archivio> m_server; // made, used and removed in the thread
};

InvioScuola::InvioScuola(const QString &cartellaImpostazioni, const QString &servizio,
                         int pausaServerMs)
    : m_stato(std::make_shared<Stato>()), m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("invio-scuola"));
    // Without a parent: it moves to the thread, whose end deletes it there.
    m_mittente = new Mittente(m_stato, cartellaImpostazioni, servizio, pausaServerMs);
    m_mittente->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_mittente, &QObject::deleteLater);
    m_thread->start();
}

InvioScuola::~InvioScuola()
{
    m_thread->quit();
    if (!m_thread->wait(kAttesaChiusuraMs)) {
        // A server that holds the round past the wait: the program closes without it (what is
        // still in the queue goes at the next run). The thread and its side are left to the
        // end of the process rather than pulled from under the round.
        (void)m_thread.release();
    }
}

void InvioScuola::impostaPausa(int ms)
{
    QMetaObject::invokeMethod(m_mittente, [m = m_mittente, ms] { m->impostaPausa(ms); },
                              Qt::QueuedConnection);
}

bool InvioScuola::richiedi(int ms)
{
    QMutexLocker blocco(&m_stato->mutex);
    const quint64 numero = ++m_stato->chiesti;
    if (!m_stato->inCorso) {
        m_stato->inCorso = true;
        QMetaObject::invokeMethod(m_mittente, [m = m_mittente] { m->giro(); },
                                  Qt::QueuedConnection);
    } else if (m_stato->trattenuto) {
        return false; // held by the server: the round after it takes this write too
    }
    const QDeadlineTimer scadenza(ms);
    while (m_stato->fatti < numero) {
        if (!m_stato->finito.wait(&m_stato->mutex, scadenza)) {
            m_stato->trattenuto = true;
            return false;
        }
    }
    return true;
}

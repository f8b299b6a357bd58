#include "invioscuola.h"

#include "archivio/archivio.h"
#include "archivio/pausaserver.h"

#include <QMetaObject>
#include <QThread>

static_assert(InvioScuola::kAttesaChiusuraMs > Archivio::kAttesaServerS * 1000 + 1000,
              "closing outwaits a connection that does not answer");

class InvioScuola::Mittente : public QObject
{
    Q_OBJECT
  public:
    Mittente(std::shared_ptr<std::atomic<bool>> ancora, std::shared_ptr<std::atomic<bool>> inCorso,
             std::shared_ptr<PausaServer> pausa, const QString &cartella, const QString &servizio,
             int pausaServerMs)
        : m_ancora(std::move(ancora)), m_inCorso(std::move(inCorso)), m_pausa(std::move(pausa)),
          m_cartella(cartella), m_servizio(servizio), m_pausaServer(pausaServerMs)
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
        while (m_ancora->exchange(false))
            Q_EMIT giroFinito(server().riprova());
        m_inCorso->store(false);
        // Asked again between the last look and the end: once more.
        if (m_ancora->load() && !m_inCorso->exchange(true))
            giro();
    }

    void leggiAlunni()
    {
        if (std::optional<QList<Alunno>> alunni = server().leggiAlunniPerCopia())
            Q_EMIT alunniLetti(*alunni);
    }

  Q_SIGNALS:
    void giroFinito(bool inviato);
    void alunniLetti(const QList<Alunno> &alunni);

  private:
    Archivio &server()
    {
        if (!m_server) {
            m_server = std::make_unique<Archivio>(m_cartella, m_servizio, Archivio::Ruolo::Invio);
            m_server->condividiPausa(m_pausa);
            m_server->impostaPausaServer(m_pausaServer);
            // The thread's own retry at the end of a pause: a round as any other.
            connect(m_server.get(), &Archivio::riprovaChiesta, this, [this] {
                m_ancora->store(true);
                if (!m_inCorso->exchange(true))
                    giro();
            });
        }
        return *m_server;
    }

    std::shared_ptr<std::atomic<bool>> m_ancora;
    std::shared_ptr<std::atomic<bool>> m_inCorso;
    std::shared_ptr<PausaServer> m_pausa;
    QString m_cartella;
    QString m_servizio;
    int m_pausaServer;
    std::unique_ptr<Archivio> m_server; // made, used and removed in the thread
};

InvioScuola::InvioScuola(const QString &cartellaImpostazioni, const QString &servizio,
                         std::shared_ptr<PausaServer> pausa, int pausaServerMs, QObject *parent)
    : QObject(parent), m_thread(std::make_unique<QThread>()),
      m_ancora(std::make_shared<std::atomic<bool>>(false)),
      m_inCorso(std::make_shared<std::atomic<bool>>(false))
{
    m_thread->setObjectName(QStringLiteral("invio-scuola"));
    // Without a parent: it moves to the thread, whose end deletes it there.
    m_mittente = new Mittente(m_ancora, m_inCorso, std::move(pausa), cartellaImpostazioni, servizio,
                              pausaServerMs);
    m_mittente->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_mittente, &QObject::deleteLater);
    // Across the threads: queued, so the answers come in this object's thread.
    connect(m_mittente, &Mittente::giroFinito, this, &InvioScuola::giroFinito);
    connect(m_mittente, &Mittente::alunniLetti, this, &InvioScuola::alunniLetti);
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

void InvioScuola::richiedi()
{
    m_ancora->store(true);
    if (!m_inCorso->exchange(true))
        avvia();
}

void InvioScuola::avvia()
{
    QMetaObject::invokeMethod(
        m_mittente, [m = m_mittente] { m->giro(); }, Qt::QueuedConnection);
}

void InvioScuola::richiediAlunni()
{
    QMetaObject::invokeMethod(
        m_mittente, [m = m_mittente] { m->leggiAlunni(); }, Qt::QueuedConnection);
}

#include "invioscuola.moc"

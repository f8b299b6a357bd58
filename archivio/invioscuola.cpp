#include "invioscuola.h"

#include "archivio/archivio.h"
#include "archivio/pausaserver.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

class InvioScuola::Mittente : public QObject
{
    Q_OBJECT
  public:
    struct Stato {
        std::shared_ptr<std::atomic<bool>> ancora, inCorso, fine;
        std::shared_ptr<std::atomic<int>> collegamenti;
        std::shared_ptr<PausaServer> pausa;
    };

    Mittente(Stato stato, const QString &cartella, const QString &servizio, int pausaServerMs)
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
        while (!finito() && m_stato.ancora->exchange(false))
            Q_EMIT giroFinito(server().riprova());
        m_stato.inCorso->store(false);
        // Asked again between the last look and the end: once more.
        if (!finito() && m_stato.ancora->load() && !m_stato.inCorso->exchange(true))
            giro();
    }

    void leggiAlunni()
    {
        if (finito())
            return;
        if (std::optional<QList<Alunno>> alunni = server().leggiAlunniPerCopia())
            Q_EMIT alunniLetti(*alunni);
        else
            Q_EMIT alunniNonLetti(server().ultimoMotivo());
    }

    void esegui(quint64 numero, const Lavoro &lavoro)
    {
        if (finito())
            return;
        const QVariant valore = lavoro(server());
        Q_EMIT eseguito(numero, valore, server().ultimoMotivo());
    }

    void prova(quint64 numero, const QString &servizio)
    {
        if (finito())
            return;
        if (servizio == m_servizio) {
            Q_EMIT eseguito(numero, server().provaServer(), QString());
            return;
        }
        // Another server than this PC's: a connection of its own, tried and closed.
        Archivio altro(m_cartella, servizio, Archivio::Ruolo::Invio);
        altro.condividiCollegamenti(m_stato.collegamenti);
        Q_EMIT eseguito(numero, altro.provaServer(), QString());
    }

  Q_SIGNALS:
    void giroFinito(bool inviato);
    void alunniLetti(const QList<Alunno> &alunni);
    void alunniNonLetti(const QString &motivo);
    void eseguito(quint64 numero, const QVariant &valore, const QString &motivo);

  private:
    bool finito() const { return m_stato.fine->load(); }

    Archivio &server()
    {
        if (!m_server) {
            m_server = std::make_unique<Archivio>(m_cartella, m_servizio, Archivio::Ruolo::Invio);
            m_server->condividiPausa(m_stato.pausa);
            m_server->condividiCollegamenti(m_stato.collegamenti);
            m_server->impostaPausaServer(m_pausaServer);
            // The thread's own retry at the end of a pause: a round as any other.
            connect(m_server.get(), &Archivio::riprovaChiesta, this, [this] {
                m_stato.ancora->store(true);
                if (!m_stato.inCorso->exchange(true))
                    giro();
            });
        }
        return *m_server;
    }

    Stato m_stato;
    QString m_cartella;
    QString m_servizio;
    int m_pausaServer;
    std::unique_ptr<Archivio> m_server; // made, used and removed in the thread
};

InvioScuola::InvioScuola(const QString &cartellaImpostazioni, const QString &servizio,
                         std::shared_ptr<PausaServer> pausa, int pausaServerMs, QObject *parent)
    : QObject(parent), m_thread(std::make_unique<QThread>()),
      m_ancora(std::make_shared<std::atomic<bool>>(false)),
      m_inCorso(std::make_shared<std::atomic<bool>>(false)),
      m_collegamenti(std::make_shared<std::atomic<int>>(0)),
      m_fine(std::make_shared<std::atomic<bool>>(false))
{
    m_thread->setObjectName(QStringLiteral("invio-scuola"));
    // Without a parent: it moves to the thread, whose end deletes it there.
    m_mittente = new Mittente({m_ancora, m_inCorso, m_fine, m_collegamenti, std::move(pausa)},
                              cartellaImpostazioni, servizio, pausaServerMs);
    m_mittente->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_mittente, &QObject::deleteLater);
    // Across the threads: queued, so the answers come in this object's thread.
    connect(m_mittente, &Mittente::giroFinito, this, &InvioScuola::giroFinito);
    connect(m_mittente, &Mittente::alunniLetti, this, &InvioScuola::alunniLetti);
    connect(m_mittente, &Mittente::alunniNonLetti, this, &InvioScuola::alunniNonLetti);
    connect(m_mittente, &Mittente::eseguito, this, &InvioScuola::eseguito);
    m_thread->start();
}

InvioScuola::~InvioScuola()
{
    // Nothing more is begun; what is going ends first.
    m_fine->store(true);
    m_thread->quit();
    const QDeadlineTimer limite(kAttesaChiusuraMs);
    while (!m_thread->wait(20)) {
        // Held in libpq's opening of a connection (a server that takes it and never answers),
        // or in a round past the wait: the program closes without it. What it was sending is
        // still in the PC's queue and goes at the next run, kept single by its keys; the thread
        // and its side are left to end by themselves (or with the process) rather than pulled
        // from under it, and the thread's object goes when it has ended.
        if (m_collegamenti->load() > 0 || limite.hasExpired()) {
            QThread *lasciato = m_thread.release();
            QObject::connect(lasciato, &QThread::finished, lasciato, &QObject::deleteLater);
            if (lasciato->isFinished()) // ended meanwhile, before the connection
                lasciato->deleteLater();
            return;
        }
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

void InvioScuola::esegui(quint64 numero, Lavoro lavoro)
{
    QMetaObject::invokeMethod(
        m_mittente, [m = m_mittente, numero, lavoro = std::move(lavoro)] { m->esegui(numero, lavoro); },
        Qt::QueuedConnection);
}

void InvioScuola::prova(quint64 numero, const QString &servizio)
{
    QMetaObject::invokeMethod(
        m_mittente, [m = m_mittente, numero, servizio] { m->prova(numero, servizio); },
        Qt::QueuedConnection);
}

#include "invioscuola.moc"

#pragma once
// The pupils' store: one SQLite file in the settings folder, "lessivo-alunni.sqlite", which a
// teacher can find, copy or remove. WAL mode and a wait for the other writer let two copies of
// the program (two users on one PC) write it at once; each turn is one transaction, so a program
// killed loses at most the turn it was playing.
//
// The results never fail to their caller: what the file does not take (a folder that may not be
// written, a full disk, another copy holding it, a damaged file) stays in memory, in order, and
// is written at the next write or retry; the teacher is told once. A damaged file is renamed
// aside, never written over, and a new store is started.
//
// With a school's server named in the settings folder (ImpostazioniScuola) the same store is a
// PostgreSQL database reached through a libpq service, with the same tables and statements.
// The results then go first into the PC's own file, as a queue, and from there to the server,
// each write once (its key is made on the PC); a server that cannot be reached keeps them
// waiting in the file, without a word to the pupil, and they go when it is back. The pupils and
// their settings read from the server are kept in the PC's file too, for the days without it.

#include "archivio/alunno.h"
#include "archivio/codascuola.h"
#include "archivio/connessione.h"
#include "archivio/dialetto.h"
#include "archivio/guasti.h"
#include "archivio/operazione.h"
#include "archivio/postazione.h"
#include "archivio/risultati.h"
#include "core/ripasso.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class InvioScuola;
class PausaServer;
class RispostaArchivio;

class Archivio : public QObject
{
    Q_OBJECT
  public:
    static constexpr const char *kFile = "lessivo-alunni.sqlite";
    // How long a write waits for another copy that holds the store, by default.
    static constexpr int kAttesaMs = 5000;
    // The wait of each retry once the teacher has been told: a copy that holds the store for
    // good must not hold every turn of the exercise for the whole wait.
    static constexpr int kAttesaRiprovaMs = 200;

    // How long the server is left alone after it could not be reached, before the next try
    // of the results waiting: a server that does not answer must not hold every turn.
    static constexpr int kPausaServerMs = 30000;
    // How long a connection to the server may take before it counts as not reached (libpq's
    // shortest is 2 s).
    static constexpr int kAttesaServerS = 3;

    // The store of the screens, or the one the sending thread uses on the server.
    enum class Ruolo { Schermi, Invio };

    // The store the settings folder names: the school's server, or else the PC's file.
    explicit Archivio(const QString &cartellaImpostazioni, QObject *parent = nullptr);
    // The server of a libpq service (empty: the PC's file), whatever the folder names.
    Archivio(const QString &cartellaImpostazioni, const QString &servizio,
             QObject *parent = nullptr);
    Archivio(const QString &cartellaImpostazioni, const QString &servizio, Ruolo ruolo,
             QObject *parent = nullptr);
    ~Archivio() override;

    static QString percorsoIn(const QString &cartellaImpostazioni);
    // The store is made with the first pupil; until then the program works without one. With
    // a school's server, there is one.
    static bool esiste(const QString &cartellaImpostazioni);
    QString percorso() const { return m_percorso; }
    // Where the store is, as the teacher's messages name it after "dal":
    // "file /percorso" or "server della scuola (servizio «nome»)".
    QString luogo() const;
    // The same with the word for "in" it takes: "nel file /percorso", "sul server della scuola
    // (servizio «nome»)".
    QString nelLuogo() const;
    bool suServer() const { return m_dialetto.server(); }
    const Dialetto &dialetto() const { return m_dialetto; }
    QString servizio() const { return m_servizio; }

    // Before the store is opened.
    void impostaAttesa(int ms) { m_attesa = ms; }
    void impostaPausaServer(int ms);
    // Tries the server now; the message for the teacher, "Collegamento riuscito…" included.
    QString provaServer();

    // A teacher's read or change of the store, given the store to do it on. On the PC's file
    // it is done now; with a server the sending thread does it on its own connection, after
    // what it is doing, and the answer comes later in the thread of `contesto`, which owns it
    // (gone with it, it is never given). The answer's motivo is `ultimoMotivo` of that store.
    using Lavoro = std::function<QVariant(Archivio &)>;
    RispostaArchivio *chiedi(QObject *contesto, Lavoro lavoro);
    // "Prova collegamento" of `servizio` (this store's or another), never on the caller's
    // thread; the answer's valore is the message for the teacher.
    RispostaArchivio *provaCollegamento(QObject *contesto, const QString &servizio);
    // The answers of `chiedi` come later: a server, reached by the sending thread.
    bool rispondeDopo() const { return m_invio != nullptr; }

    // Opens the file, making it and its tables when missing; false, after `guasto`, when it
    // cannot be used now.
    bool apri();
    bool aperto() const { return m_aperto; }

    // The teacher's changes: done at once or not at all; on a failure `ultimoMotivo` says why.
    std::optional<QList<Alunno>> alunni();
    // The pupil's key comes back (made here when the pupil has none yet).
    std::optional<QUuid> aggiungiAlunno(const Alunno &alunno);
    // Name, class and settings of the pupil of that key; false also for a pupil no longer there.
    bool modificaAlunno(const Alunno &alunno);
    // Only the settings, as the pupil's own are changed while they work: a name or class
    // changed meanwhile by another copy stays. False also for a pupil no longer there.
    bool salvaImpostazioniAlunno(const QUuid &alunno, const Impostazioni &impostazioni,
                                 const ImpostazioniAccesso &accesso);
    // With every visit and turn of the pupil, also those still waiting in memory.
    bool rimuoviAlunno(const QUuid &alunno);
    // A pupil removed by the sending thread: what of theirs waits in this store's memory goes.
    void dimenticaAlunno(const QUuid &alunno);
    QString ultimoMotivo() const { return m_ultimoMotivo; }

    // The results of a pupil. A missing key is made here; the visit's key comes back.
    QUuid iniziaVisita(VisitaEsercizio visita);
    QUuid registraTurno(const QUuid &visita, TurnoSvolto turno);
    void chiudiVisita(const QUuid &visita, qint64 fine);
    // "Ripasso": the pupil's review boxes of the list at `lista`, by the sentences' texts; with a
    // server as the PC's own copy keeps them (written with each turn of the pupil on this PC).
    // A turn with a box (TurnoSvolto::scatola) writes it with itself.
    std::optional<QHash<QString, ScatolaFrase>> scatole(const QUuid &alunno, const QString &lista);
    // The PC's file as a server's copy of the boxes: one box as a turn left it.
    bool copiaScatola(const QUuid &alunno, const QString &lista, const TurnoSvolto &turno);

    // How many writes wait for the store: in memory, and with a server also in the PC's file.
    int inAttesa();
    // The finished sentences among them, as the teacher is told.
    int frasiInAttesa();
    // Read from the PC's file, not the server, the last time the pupils were asked for,
    // because the server was not reached. (With a copy at hand the pupils always come from it
    // at once, and `alunniCambiati` tells when the server's answer differs.)
    bool dallaCopia() const { return m_dallaCopia; }
    // With a server and no copy of its pupils yet (this PC's first use): the pupils are being
    // read by the sending thread; `alunniCambiati` follows the answer.
    bool alunniInLettura() const { return m_alunniChiesti > 0 && m_datiDallaCopia.isEmpty(); }
    // With a server: the writes of this PC that it refused for what they hold (set aside, so
    // that they stop none behind them), the latest last.
    QList<ScritturaScartata> scartate();
    // With a server: the other PCs that had results waiting when they last reached it.
    std::optional<QList<PostazioneInAttesa>> postazioniInAttesa();
    // Writes what waits; true when nothing is left. With a server, on the screens' side, asks
    // the sending thread for a round and never waits for it: `codaCambiata` follows its end.
    bool riprova();
    // With a server: the last try, of this store or its sending thread, did not reach it (the
    // screens read the PC's copy, the writes wait in the PC's queue).
    bool serverNonRaggiunto() const;

    // The sending thread's store: the server's pupils read into the PC's copy; nothing within
    // the pause, or when the server is not reached.
    std::optional<QList<Alunno>> leggiAlunniPerCopia();
    // The sending thread's store shares the pause of the screens' one.
    void condividiPausa(std::shared_ptr<PausaServer> pausa);
    // Counts the connections to the server being opened now (the sending thread's closing
    // does not wait for them).
    void condividiCollegamenti(std::shared_ptr<std::atomic<int>> collegamenti);

    // The open connection for the reading of progress; not valid when the store cannot be
    // opened.
    QSqlDatabase connessione();
    // A read on that connection failed: handled as a failed write (a damaged file is set
    // aside); `ultimoMotivo` then says why.
    void letturaFallita(const QSqlError &errore);

    // The PC's file store, for its queue and copy (CodaScuola): a write that reached it, and one
    // it did not take (the teacher is told as for the results).
    void scritturaRiuscita();
    void scritturaFallita(const QSqlError &errore);
    // The PC's file as a server's queue and copy, on the file store (CodaScuola's).
    int contaCoda(const QString &servizio, bool soloTurni = false);
    bool copiaAlunniDelServer(const QString &servizio, const QList<Alunno> &alunni);
    std::optional<QList<Alunno>> alunniDelServer(const QString &servizio);

  Q_SIGNALS:
    // A sentence in Italian for the teacher: once when the results stop reaching the file
    // (again only after they have reached it since), and once for each damaged file set aside.
    void guasto(const QString &messaggio);
    // With a server: the pupils the server gave differ from those last given from the copy.
    void alunniCambiati();
    // With a server: a round of the sending thread is over (the writes waiting may be fewer).
    void codaCambiata();
    // The sending thread's store: its pause is over, a round is due.
    void riprovaChiesta();

  private:
    enum class Esito { Scritta, Scartata, Fallita };

    QSqlDatabase db() const;
    Guasti::Tipo tipoDi(const QSqlError &errore) const;
    bool apriConnessione(Guasti::Tipo *tipo, QSqlError *errore);
    bool prepara(Guasti::Tipo *tipo, QSqlError *errore);
    void chiudi();
    bool mettiDaParte(QString *nuovoNome);
    // After the damaged store was set aside as `nome`: the new one, with what it still gives.
    void recuperaDa(const QString &nome);
    bool apriOMettiDaParte(Guasti::Tipo *tipo, QSqlError *errore);
    // Classifies a failure, closes the connection (the next write opens it again) and sets a
    // damaged file aside; the reason for the teacher comes back.
    QString fallimento(Guasti::Tipo tipo, const QSqlError &errore);

    void accoda(Operazione operazione);
    // With a server, on the screens' side: the writes into the PC's queue, and a round of the
    // sending thread asked for.
    bool chiediInvio();
    bool riprovaSulServer();
    bool inPausa() const;
    // With a server, after a change the screens made: the PC's copy read again from it.
    void aggiornaCopia();
    // The server's pupils into the PC's copy, with the settings still waiting in the queue.
    void copiaDalServer(QList<Alunno> *alunni);
    void riferisciPostazione(int inAttesa);
    std::optional<QList<Alunno>> leggiAlunni();
    Esito scrivi(const Operazione &operazione, QSqlError *errore);
    // In one transaction; a write with nowhere to go is left out (Scartata when alone).
    Esito scriviInsieme(const QList<Operazione> &operazioni, QSqlError *errore);
    Esito istruzioni(const Operazione &operazione, QSqlError *errore);
    static bool scriviScatola(QSqlQuery &q, const QUuid &alunno, const QString &lista,
                              const TurnoSvolto &turno);
    bool esegui(const QString &sql, QSqlError *errore);
    void segnalaRisultati(const QString &motivo);

    QString m_cartella;
    QString m_servizio; // empty: the PC's file
    Ruolo m_ruolo = Ruolo::Schermi;
    Dialetto m_dialetto;
    Archivio *m_locale = nullptr; // with a server: the PC's file
    std::unique_ptr<CodaScuola> m_coda; // with a server: its queue and copy in the PC's file
    InvioScuola *m_invio = nullptr; // with a server, on the screens' side
    std::shared_ptr<PausaServer> m_pausa;
    std::shared_ptr<std::atomic<int>> m_collegamenti;
    // Without a server: the thread of "Prova collegamento", made at the first.
    InvioScuola *m_prova = nullptr;
    quint64 m_numero = 0; // of the last request to the sending thread
    QHash<quint64, QPointer<RispostaArchivio>> m_risposte; // awaited, by number
    QList<Alunno> m_datiDallaCopia; // the pupils last given from the copy
    int m_alunniChiesti = 0;        // reads of the server's pupils asked for and not answered
    bool m_alunniFalliti = false;   // the last of them failed, with m_motivoAlunni
    QString m_motivoAlunni;
    QUuid m_postazione;
    QTimer m_timerServer;
    int m_pausaServer = kPausaServerMs;
    int m_riferiti = -1;           // the waiting writes the server last heard of
    bool m_dallaCopia = false;
    QString m_percorso;
    Connessione m_connessione;
    int m_attesa = kAttesaMs;
    bool m_aperto = false;
    bool m_segnalato = false; // the teacher knows that the results do not reach the file
    QString m_ultimoMotivo;
    QList<Operazione> m_inAttesa;
    QHash<QUuid, VisitaEsercizio> m_visite; // the visits open in this run
};

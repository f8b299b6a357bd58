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

#include "archivio/alunno.h"
#include "archivio/guasti.h"
#include "archivio/risultati.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QUuid>
#include <optional>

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

    explicit Archivio(const QString &cartellaImpostazioni, QObject *parent = nullptr);
    ~Archivio() override;

    static QString percorsoIn(const QString &cartellaImpostazioni);
    // The store is made with the first pupil; until then the program works without one.
    static bool esiste(const QString &cartellaImpostazioni);
    QString percorso() const { return m_percorso; }

    // Before the store is opened.
    void impostaAttesa(int ms) { m_attesa = ms; }

    // Opens the file, making it and its tables when missing; false, after `guasto`, when it
    // cannot be used now.
    bool apri();
    bool aperto() const { return m_aperto; }

    // The teacher's changes: done at once or not at all; on a failure `ultimoMotivo` says why.
    std::optional<QList<Alunno>> alunni();
    std::optional<qint64> aggiungiAlunno(const Alunno &alunno);
    // Name, class and settings; false also for a pupil no longer there.
    bool modificaAlunno(const Alunno &alunno);
    // Only the settings, as the pupil's own are changed while they work: a name or class
    // changed meanwhile by another copy stays. False also for a pupil no longer there.
    bool salvaImpostazioniAlunno(qint64 id, const Impostazioni &impostazioni,
                                 const ImpostazioniAccesso &accesso);
    // With every visit and turn of the pupil, also those still waiting in memory.
    bool rimuoviAlunno(qint64 id);
    QString ultimoMotivo() const { return m_ultimoMotivo; }

    // The results of a pupil. A missing key is made here; the visit's key comes back.
    QUuid iniziaVisita(VisitaEsercizio visita);
    QUuid registraTurno(const QUuid &visita, TurnoSvolto turno);
    void chiudiVisita(const QUuid &visita, qint64 fine);
    // How many writes wait in memory for the store.
    int inAttesa() const { return int(m_inAttesa.size()); }
    // Writes what waits; true when nothing is left.
    bool riprova();

    // The open connection for the reading of progress; not valid when the store cannot be
    // opened.
    QSqlDatabase connessione();
    // A read on that connection failed: handled as a failed write (a damaged file is set
    // aside); `ultimoMotivo` then says why.
    void letturaFallita(const QSqlError &errore);

  Q_SIGNALS:
    // A sentence in Italian for the teacher: once when the results stop reaching the file
    // (again only after they have reached it since), and once for each damaged file set aside.
    void guasto(const QString &messaggio);

  private:
    struct Operazione {
        enum class Tipo { Visita, Turno, Chiusura };
        Tipo tipo = Tipo::Visita;
        VisitaEsercizio visita; // whole for Visita; its key, pupil and end for the others
        TurnoSvolto turno;
    };
    enum class Esito { Scritta, Scartata, Fallita };

    QSqlDatabase db() const;
    bool apriConnessione(Guasti::Tipo *tipo, QSqlError *errore);
    bool prepara(Guasti::Tipo *tipo, QSqlError *errore);
    void chiudi();
    bool mettiDaParte(QString *nuovoNome);
    bool apriOMettiDaParte(Guasti::Tipo *tipo, QSqlError *errore);
    // Classifies a failure, closes the connection (the next write opens it again) and sets a
    // damaged file aside; the reason for the teacher comes back.
    QString fallimento(Guasti::Tipo tipo, const QSqlError &errore);

    void accoda(Operazione operazione);
    Esito scrivi(const Operazione &operazione, QSqlError *errore);
    bool esegui(const QString &sql, QSqlError *errore);
    void segnalaRisultati(const QString &motivo);

    QString m_cartella;
    QString m_percorso;
    QString m_connessione;
    int m_attesa = kAttesaMs;
    bool m_aperto = false;
    bool m_segnalato = false; // the teacher knows that the results do not reach the file
    QString m_ultimoMotivo;
    QList<Operazione> m_inAttesa;
    QHash<QUuid, VisitaEsercizio> m_visite; // the visits open in this run
};

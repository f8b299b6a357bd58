#include "guasti.h"

#include "archivio/cartellaalunni.h"

#include <QDir>
#include <QRegularExpression>

namespace Guasti {

namespace {
// SQLite's primary result codes.
constexpr int kPerm = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadonly = 8;
constexpr int kIoerr = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantopen = 14;
constexpr int kConstraint = 19;
constexpr int kAuth = 23;
constexpr int kNotadb = 26;
} // namespace

int codiceSqlite(const QSqlError &errore)
{
    bool ok = false;
    const int codice = errore.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary one in their low byte.
    return ok ? codice & 0xff : 0;
}

Tipo tipo(const QSqlError &errore)
{
    if (!errore.isValid())
        return Tipo::Nessuno;
    switch (codiceSqlite(errore)) {
    case kCorrupt:
    case kNotadb:
        return Tipo::Danneggiato;
    case kBusy:
    case kLocked:
        return Tipo::Occupato;
    case kFull:
    case kIoerr:
        return Tipo::Pieno;
    case kPerm:
    case kReadonly:
    case kCantopen:
    case kAuth:
        return Tipo::NonScrivibile;
    case kConstraint:
        return Tipo::Vincolo;
    default:
        return Tipo::Altro;
    }
}

bool rifiutoPerContenuto(const QSqlError &errore)
{
    // Class 22: data exceptions (a character the server's encoding cannot hold, a value out
    // of range); 42601, 42804: a statement cut or a value of the wrong type.
    const QString codice = errore.nativeErrorCode();
    return codice.startsWith(QLatin1String("22")) || codice == QLatin1String("42601") ||
           codice == QLatin1String("42804");
}

Tipo tipoServer(const QSqlError &errore)
{
    if (!errore.isValid())
        return Tipo::Nessuno;
    const QString codice = errore.nativeErrorCode();
    const QString testo = errore.text();
    const auto dice = [&](const char *inglese, const char *italiano) {
        return testo.contains(QLatin1String(inglese), Qt::CaseInsensitive) ||
               testo.contains(QString::fromUtf8(italiano), Qt::CaseInsensitive);
    };
    // Class 28: invalid authorization; 23503: a row that refers to what is gone; 40001/40P01
    // the server undid the transaction, to be tried again; 23: other integrity rules.
    if (codice.startsWith(QLatin1String("28")) || dice("authentication failed", "autenticazione") ||
        dice("no password supplied", "password non fornita") ||
        dice("no pg_hba.conf entry", "pg_hba.conf"))
        return Tipo::Rifiutato;
    // 55P03: a lock not had within the wait (another PC holds the school's lock); 57014: a
    // statement cancelled. Both are tried again later, as a busy file is.
    if (codice == QLatin1String("55P03") || codice == QLatin1String("57014"))
        return Tipo::Occupato;
    // 42501: insufficient privilege, a right the administrator has not given this login.
    if (codice == QLatin1String("42501"))
        return Tipo::NonPreparato;
    if (codice == QLatin1String("23503"))
        return Tipo::Vincolo;
    if (codice.startsWith(QLatin1String("23")))
        return Tipo::Vincolo;
    // libpq's own checks of TLS: no SQLSTATE, before the server says anything of its own. A
    // connection cut in the middle of a TLS session ("SSL SYSCALL error") is not among them.
    if (dice("certificate", "certificato") || dice("does not support SSL", "non supporta SSL"))
        return Tipo::CertificatoRifiutato;
    if (dice("definition of service", "definizione del servizio") ||
        dice("service file", "file di servizio"))
        return Tipo::ServizioSconosciuto;
    // Class 08: connection exceptions; 57P0x: the server is shutting down or restarting;
    // 53: out of resources. Everything the connection itself reports without a code is the
    // server not reached: refused, timed out, closed unexpectedly.
    // 25P03: the server ended a session left idle inside a transaction.
    if (codice.startsWith(QLatin1String("08")) || codice.startsWith(QLatin1String("57P")) ||
        codice == QLatin1String("25P03") || codice.startsWith(QLatin1String("53")) ||
        codice.isEmpty() || errore.type() == QSqlError::ConnectionError)
        return Tipo::Irraggiungibile;
    return Tipo::Altro;
}

QString motivo(Tipo tipo, const QSqlError &errore)
{
    switch (tipo) {
    case Tipo::Danneggiato:
        return QStringLiteral(
            "Il file degli alunni è danneggiato e non è stato possibile metterlo da parte.");
    case Tipo::Occupato:
        return QStringLiteral("Il file degli alunni è in uso da parte di un'altra copia del programma.");
    case Tipo::Pieno:
        return QStringLiteral("Il disco è pieno o non accetta altri dati: libera un po' di "
                              "spazio.");
    case Tipo::NonScrivibile:
        return QStringLiteral("Non è permesso scrivere in quella cartella.");
    case Tipo::PiuRecente:
        return QStringLiteral("Il file degli alunni è stato scritto da una versione più recente "
                              "del programma.");
    case Tipo::SenzaDriver:
        return QStringLiteral("Su questo computer manca il driver SQLite di Qt (il pacchetto "
                              "libqt6sql6-sqlite).");
    case Tipo::Riservato:
        return CartellaAlunni::motivo(CartellaAlunni::Accesso::FuoriDalGruppo);
    case Tipo::Irraggiungibile:
        return QStringLiteral("Il server non risponde: forse la rete o il server sono spenti. "
                              "Riprova quando il server torna a rispondere.");
    case Tipo::Rifiutato:
        return QStringLiteral("Il server della scuola ha rifiutato l'accesso: l'utente o la "
                              "password indicati per questo servizio non sono giusti.");
    case Tipo::ServizioSconosciuto:
        return QStringLiteral("Questo nome di servizio non è descritto nel file dei servizi di "
                              "PostgreSQL (pg_service.conf) di questo computer.");
    case Tipo::SenzaDriverServer:
        return QStringLiteral("Su questo computer manca il driver PostgreSQL di Qt (il pacchetto "
                              "libqt6sql6-psql).");
    case Tipo::CertificatoRifiutato:
        return QStringLiteral(
            "Il server della scuola risponde, ma questo computer non ne accetta la connessione "
            "protetta (TLS): il certificato del server non è firmato dall'autorità indicata nel "
            "servizio, è scaduto o non porta il nome del server, oppure il server non offre TLS. "
            "Mostra questo messaggio all'amministratore.");
    case Tipo::NonPreparato:
        return QStringLiteral(
            "Mostra questo messaggio all'amministratore: il database del server della scuola non "
            "è pronto per questa versione di Lessivo (mancano le tabelle, sono di una versione "
            "precedente, o l'utente di questo computer non ha i permessi che gli servono). Lo "
            "prepara una volta sola lo script scuola.sql, come spiega il README del programma; "
            "intanto i risultati restano su questo computer.");
    case Tipo::Nessuno:
    case Tipo::Vincolo:
    case Tipo::Altro:
        break;
    }
    const QString testo = errore.databaseText();
    return testo.isEmpty() ? errore.text() : testo;
}

QString messaggioRisultati(const QString &motivo)
{
    // Shown over a pupil's exercise too: said to the teacher, without the file's path.
    return QStringLiteral("Per l'insegnante: non è stato possibile salvare i risultati nel file "
                          "degli alunni.%1\r\nL'esercizio continua: i risultati restano in "
                          "memoria e saranno salvati appena possibile, finché il programma resta "
                          "aperto.")
        .arg(motivo.isEmpty() ? QString() : u' ' + motivo);
}

QString parolePostgres(const QSqlError &errore)
{
    QString testo = errore.databaseText().trimmed();
    if (testo.isEmpty())
        testo = errore.driverText().trimmed();
    // The first line without its severity ("ERROR:  permission denied for schema public"):
    // the statement quoted after it ("LINE 1: CREATE TABLE …") says nothing to a reader.
    testo = testo.section(u'\n', 0, 0).trimmed();
    static const QRegularExpression gravita(QStringLiteral("^[A-Z]+:\\s+"));
    testo.remove(gravita);
    const QString codice = errore.nativeErrorCode();
    if (!testo.isEmpty() && !codice.isEmpty() && !testo.contains(codice))
        testo += QStringLiteral(" (%1)").arg(codice);
    return testo;
}

QString messaggioServer(const QString &servizio, Tipo tipo, const QSqlError &errore)
{
    if (tipo == Tipo::Nessuno)
        return QStringLiteral("Collegamento riuscito: il server della scuola (servizio «%1») "
                              "risponde e accetta gli alunni e i loro risultati.")
            .arg(servizio);
    // Reached, but not ready for the results: said so, not as a connection that failed. What
    // the server itself said comes last, labelled, for the administrator.
    QString m;
    if (tipo == Tipo::NonPreparato)
        m = QStringLiteral("Il collegamento al server della scuola (servizio «%1») è riuscito, ma "
                           "il server non può ancora ricevere gli alunni e i loro risultati. %2")
                .arg(servizio, motivo(tipo, errore));
    else if (tipo == Tipo::Altro)
        m = QStringLiteral("Il server della scuola (servizio «%1») ha risposto con un errore "
                           "che il programma non conosce. Mostra questo messaggio "
                           "all'amministratore della rete.")
                .arg(servizio);
    else
        m = QStringLiteral("Non è stato possibile collegarsi al server della scuola (servizio "
                           "«%1»). %2")
                .arg(servizio, motivo(tipo, errore));
    const QString detto = parolePostgres(errore);
    if (!detto.isEmpty())
        m += QStringLiteral("\r\nMessaggio di PostgreSQL: %1").arg(detto);
    return m;
}

QString messaggioMessoDaParte(const QString &nuovoNome, int alunni, int frasi, bool interi)
{
    QString m = QStringLiteral("Per l'insegnante: il file degli alunni era danneggiato ed è stato "
                               "sostituito da uno nuovo.");
    if (alunni > 0) {
        m += alunni == 1 ? QStringLiteral(" Nel nuovo è stato recuperato un alunno, con le sue "
                                          "impostazioni")
                         : QStringLiteral(" Nel nuovo sono stati recuperati %1 alunni, con le "
                                          "loro impostazioni")
                               .arg(alunni);
        m += frasi == 1   ? QStringLiteral(", e una frase svolta.")
             : frasi > 0 ? QStringLiteral(", e %1 frasi svolte.").arg(frasi)
                          : QStringLiteral(".");
        if (!interi)
            m += QStringLiteral(" Una parte dei risultati non si è potuta leggere.");
    } else {
        m += QStringLiteral(" Non è stato possibile recuperare nessun alunno: il nuovo file è "
                            "vuoto.");
    }
    m += QStringLiteral(" Il file danneggiato è conservato come «%1» nella cartella riservata agli "
                        "alunni per %2 giorni, poi viene cancellato.")
             .arg(nuovoNome)
             .arg(CartellaAlunni::kGiorniCopie);
    return m;
}

} // namespace Guasti

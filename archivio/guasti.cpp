#include "guasti.h"

#include <QDir>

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

QString motivo(Tipo tipo, const QSqlError &errore)
{
    switch (tipo) {
    case Tipo::Danneggiato:
        return QStringLiteral(
            "L'archivio è danneggiato e non è stato possibile metterlo da parte.");
    case Tipo::Occupato:
        return QStringLiteral("L'archivio è occupato da un'altra copia del programma.");
    case Tipo::Pieno:
        return QStringLiteral("Il disco è pieno o non accetta altri dati: libera un po' di "
                              "spazio.");
    case Tipo::NonScrivibile:
        return QStringLiteral("Non è permesso scrivere in quella cartella.");
    case Tipo::PiuRecente:
        return QStringLiteral("L'archivio è stato scritto da una versione più recente del "
                              "programma.");
    case Tipo::SenzaDriver:
        return QStringLiteral("Su questo computer manca il driver SQLite di Qt (il pacchetto "
                              "libqt6sql6-sqlite).");
    case Tipo::Nessuno:
    case Tipo::Vincolo:
    case Tipo::Altro:
        break;
    }
    const QString testo = errore.databaseText();
    return testo.isEmpty() ? errore.text() : testo;
}

QString messaggioRisultati(const QString &percorso, const QString &motivo)
{
    return QStringLiteral("Non è stato possibile salvare i risultati degli alunni nel file "
                          "%1.%2\r\nGli esercizi continuano: i risultati restano in memoria e "
                          "saranno salvati appena possibile, finché il programma resta aperto.")
        .arg(QDir::toNativeSeparators(percorso), motivo.isEmpty() ? QString() : u' ' + motivo);
}

QString messaggioMessoDaParte(const QString &percorso, const QString &nuovoNome)
{
    return QStringLiteral("L'archivio degli alunni %1 era danneggiato: è stato conservato come "
                          "%2 e ne è stato iniziato uno nuovo, vuoto.")
        .arg(QDir::toNativeSeparators(percorso), nuovoNome);
}

} // namespace Guasti

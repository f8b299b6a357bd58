#include "recupero.h"

#include "archivio/dialetto.h"
#include "archivio/transazione.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>
#include <atomic>

namespace {

QString nuovoNome()
{
    static std::atomic<int> numero{0};
    return QStringLiteral("lessivo-recupero-%1").arg(++numero);
}

// Row after row of `select` into `insert` (as many places as columns), until the damaged file
// gives no more; false when it stopped on an error rather than at the end. `adatta`, when
// given, changes a row before it is written.
template <typename Adatta>
bool copia(QSqlDatabase &da, QSqlDatabase &a, const QString &select, const QString &insert,
           int *copiate, Adatta adatta)
{
    QSqlQuery leggi(da);
    leggi.setForwardOnly(true);
    if (!leggi.exec(select))
        return false;
    QSqlQuery scrivi(a);
    scrivi.prepare(insert);
    while (leggi.next()) {
        QSqlRecord riga = leggi.record();
        if (!adatta(riga))
            continue;
        for (int i = 0; i < riga.count(); ++i)
            scrivi.bindValue(i, riga.value(i));
        if (scrivi.exec())
            ++*copiate;
    }
    // The end of the rows, or a page that could not be read.
    return !leggi.lastError().isValid();
}

bool tutte(QSqlRecord &) { return true; }

} // namespace

Recuperati recupera(const QString &danneggiato, QSqlDatabase &nuovo)
{
    Recuperati r;
    const QString nome = nuovoNome();
    {
        QSqlDatabase da = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        da.setDatabaseName(danneggiato);
        da.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!da.open()) {
            QSqlDatabase::removeDatabase(nome);
            r.interi = false;
            return r;
        }
        // One transaction: the new store takes all of it or, when it cannot, nothing.
        Transazione transazione(nuovo, Dialetto::sqlite());
        if (!transazione.iniziata()) {
            da.close();
            da = QSqlDatabase();
            QSqlDatabase::removeDatabase(nome);
            return Recuperati{0, 0, 0, false};
        }
        // The pupils keep their row numbers, which their sessions refer to, and their keys;
        // a store older than the keys gives its pupils new ones.
        const auto chiave = [](QSqlRecord &riga) {
            if (riga.value(6).isNull() || riga.value(6).toByteArray().size() != 16)
                riga.setValue(6, QUuid::createUuid().toRfc4122());
            return true;
        };
        const QString insertAlunni = QStringLiteral(
            "INSERT INTO alunni(id, nome, classe, impostazioni, accesso, creato, chiave)"
            " VALUES(?, ?, ?, ?, ?, ?, ?)");
        bool ok = copia(da, nuovo,
                        QStringLiteral("SELECT id, nome, classe, impostazioni, accesso, creato,"
                                       " chiave FROM alunni"),
                        insertAlunni, &r.alunni, chiave);
        if (!ok && r.alunni == 0)
            ok = copia(da, nuovo,
                       QStringLiteral("SELECT id, nome, classe, impostazioni, accesso, creato,"
                                      " NULL FROM alunni"),
                       insertAlunni, &r.alunni, chiave);
        r.interi = ok;
        r.interi &= copia(da, nuovo,
                          QStringLiteral("SELECT id, chiave, alunno, esercizio, lista, modo,"
                                         " inizio, fine FROM visite"),
                          QStringLiteral("INSERT OR IGNORE INTO visite(id, chiave, alunno,"
                                         " esercizio, lista, modo, inizio, fine)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                          &r.visite, tutte);
        r.interi &= copia(da, nuovo,
                          QStringLiteral("SELECT id, chiave, visita, frase, giusto, errati,"
                                         " tempo, quando FROM turni"),
                          QStringLiteral("INSERT OR IGNORE INTO turni(id, chiave, visita, frase,"
                                         " giusto, errati, tempo, quando)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                          &r.turni, tutte);
        int scatole = 0;
        copia(da, nuovo,
              QStringLiteral("SELECT alunno, lista, frase, scatola, ultimo, aggiornato FROM"
                             " scatole"),
              QStringLiteral("INSERT OR IGNORE INTO scatole(alunno, lista, frase, scatola,"
                             " ultimo, aggiornato) VALUES(?, ?, ?, ?, ?, ?)"),
              &scatole, tutte);
        if (!transazione.conferma())
            r = Recuperati{0, 0, 0, false};
        da.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}

#include "cartellaalunni.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CartellaAlunni {

namespace {

constexpr const char *kStore = "lessivo-alunni.sqlite";
constexpr const char *kMessiDaParte = "lessivo-alunni.danneggiato-*.sqlite";
const char *const kAccanto[] = {"-wal", "-shm"};

QByteArray nativo(const QString &percorso) { return QFile::encodeName(percorso); }

// The group's id, when the PC has the group.
bool idGruppo(gid_t *id)
{
    const struct group *g = ::getgrnam(kGruppo);
    if (!g)
        return false;
    *id = g->gr_gid;
    return true;
}

bool nelGruppo(gid_t id)
{
    if (::geteuid() == 0 || ::getegid() == id)
        return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0)
        return false;
    std::vector<gid_t> gruppi(size_t(n), 0);
    const int letti = ::getgroups(n, gruppi.data());
    for (int i = 0; i < letti; ++i)
        if (gruppi[size_t(i)] == id)
            return true;
    return false;
}

// The folder is reserved to the group, and what is made in it takes the group (setgid).
bool rendiCartellaRiservata(const QString &cartella)
{
    const QByteArray c = nativo(cartella);
    gid_t gruppo = 0;
    if (idGruppo(&gruppo) && nelGruppo(gruppo))
        (void)!::chown(c.constData(), uid_t(-1), gruppo);
    return ::chmod(c.constData(), 02770) == 0;
}

// A file brought in from elsewhere keeps its own group: it takes the folder's, and 0660.
void rendiDelGruppo(const QString &file, const QString &cartella)
{
    struct stat s {
    };
    if (::stat(nativo(cartella).constData(), &s) == 0)
        (void)!::chown(nativo(file).constData(), uid_t(-1), s.st_gid);
    rendiRiservato(file);
}

// An earlier version kept the store in the settings folder, open to every account: moved here,
// or, when another account owns it (and the sticky bit keeps it in place), copied here whole by
// SQLite and emptied there.
bool sposta(const QString &da, const QString &a, const QString &cartella)
{
    if (!QFileInfo::exists(da) || QFileInfo::exists(a))
        return true;
    // The WAL goes first: left behind, its pages would be lost to the copy moved.
    for (const char *fine : kAccanto) {
        const QString f = da + QLatin1String(fine);
        if (QFileInfo::exists(f) &&
            ::rename(nativo(f).constData(), nativo(a + QLatin1String(fine)).constData()) == 0)
            rendiDelGruppo(a + QLatin1String(fine), cartella);
    }
    if (::rename(nativo(da).constData(), nativo(a).constData()) == 0) {
        rendiDelGruppo(a, cartella);
        return true;
    }
    // What was moved goes back, so that SQLite finds the store whole where it is.
    for (const char *fine : kAccanto)
        ::rename(nativo(a + QLatin1String(fine)).constData(),
                 nativo(da + QLatin1String(fine)).constData());
    const QString nome = QStringLiteral("lessivo-copia-%1").arg(QUuid::createUuid().toString());
    bool copiato = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(da);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("VACUUM INTO ?"));
            q.addBindValue(a);
            copiato = q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    if (!copiato) {
        QFile::remove(a);
        return false;
    }
    rendiDelGruppo(a, cartella);
    for (const QString &f : {da + QLatin1String("-wal"), da})
        ::truncate(nativo(f).constData(), 0);
    for (const QString &f : {da + QLatin1String("-wal"), da + QLatin1String("-shm"), da})
        QFile::remove(f);
    return true;
}

// The time a copy was set aside, from its name "lessivo-alunni.danneggiato-yyyyMMdd-HHmmss…".
QDateTime messoDaParteIl(const QFileInfo &file)
{
    const QString nome = file.fileName();
    const qsizetype inizio = nome.indexOf(QLatin1String("danneggiato-"));
    if (inizio >= 0) {
        const QDateTime quando =
            QDateTime::fromString(nome.mid(inizio + 12, 15), QStringLiteral("yyyyMMdd-HHmmss"));
        if (quando.isValid())
            return quando;
    }
    return file.lastModified();
}

void togliCopieScadute(const QDir &cartella)
{
    const QDateTime limite = QDateTime::currentDateTime().addDays(-kGiorniCopie);
    const QFileInfoList copie = cartella.entryInfoList({QLatin1String(kMessiDaParte)}, QDir::Files);
    for (const QFileInfo &copia : copie) {
        if (messoDaParteIl(copia) >= limite)
            continue;
        for (const char *fine : kAccanto)
            QFile::remove(copia.filePath() + QLatin1String(fine));
        QFile::remove(copia.filePath());
    }
}

} // namespace

QString percorso(const QString &cartellaImpostazioni)
{
    return QDir(cartellaImpostazioni).filePath(QLatin1String(kNome)) + u'/';
}

Accesso accesso(const QString &cartellaImpostazioni)
{
    const QString cartella = percorso(cartellaImpostazioni);
    const QByteArray c = nativo(cartella);
    struct stat s {
    };
    if (::stat(c.constData(), &s) == 0) {
        if (::access(c.constData(), R_OK | W_OK | X_OK) == 0)
            return Accesso::Pronta;
        if (errno != EACCES)
            return Accesso::NonCreata;
        // Readable but not writable (a read-only copy, a disk mounted so) is no question of
        // the group.
        return ::access(c.constData(), R_OK | X_OK) == 0 ? Accesso::NonCreata
                                                         : Accesso::FuoriDalGruppo;
    }
    if (errno == EACCES)
        return Accesso::FuoriDalGruppo;
    // Missing: made by the first account that may have it.
    gid_t gruppo = 0;
    if (idGruppo(&gruppo) && !nelGruppo(gruppo))
        return Accesso::FuoriDalGruppo;
    return ::access(nativo(cartellaImpostazioni).constData(), W_OK | X_OK) == 0
               ? Accesso::Pronta
               : Accesso::NonCreata;
}

Accesso prepara(const QString &cartellaImpostazioni)
{
    const Accesso a = accesso(cartellaImpostazioni);
    if (a != Accesso::Pronta)
        return a;
    const QString cartella = percorso(cartellaImpostazioni);
    struct stat s {
    };
    if (::stat(nativo(cartella).constData(), &s) != 0) {
        if (::mkdir(nativo(cartella).constData(), 0770) != 0 && errno != EEXIST)
            return Accesso::NonCreata;
        if (!rendiCartellaRiservata(cartella))
            return Accesso::NonCreata;
    } else if (s.st_uid == ::geteuid() && (s.st_mode & 07777) != 02770) {
        // Made by hand or by an earlier version with a mode that lets others in.
        rendiCartellaRiservata(cartella);
    }
    const QDir impostazioni(cartellaImpostazioni);
    const QDir dentro(cartella);
    sposta(impostazioni.filePath(QLatin1String(kStore)), dentro.filePath(QLatin1String(kStore)),
           cartella);
    const QStringList vecchie = impostazioni.entryList({QLatin1String(kMessiDaParte)}, QDir::Files);
    for (const QString &copia : vecchie)
        sposta(impostazioni.filePath(copia), dentro.filePath(copia), cartella);
    // A store made open to every account by an earlier version, moved here by the package.
    const QFileInfoList file = dentro.entryInfoList(QDir::Files);
    for (const QFileInfo &f : file)
        if (f.ownerId() == ::geteuid() &&
            (f.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther)))
            rendiRiservato(f.filePath());
    togliCopieScadute(dentro);
    return Accesso::Pronta;
}

bool rendiRiservato(const QString &file) { return ::chmod(nativo(file).constData(), 0660) == 0; }

QString nomeAccount()
{
    const struct passwd *p = ::getpwuid(::geteuid());
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(::geteuid());
}

QString motivo(Accesso accesso)
{
    switch (accesso) {
    case Accesso::Pronta:
        break;
    case Accesso::FuoriDalGruppo:
        return QStringLiteral(
                   "Gli alunni e i loro risultati sono riservati agli account del gruppo «%1» "
                   "di questo computer, e questo account («%2») non ne fa parte: qui il "
                   "programma funziona come «Ospite», con le impostazioni di «Modalità di "
                   "input», e non salva risultati. Per lavorare con gli alunni, l'amministratore "
                   "del computer aggiunge l'account al gruppo (per esempio con il comando "
                   "«adduser %2 %1»); l'account deve poi uscire e rientrare.")
            .arg(QLatin1String(kGruppo), nomeAccount());
    case Accesso::NonCreata:
        return QStringLiteral("Non è permesso scrivere in quella cartella.");
    }
    return QString();
}

} // namespace CartellaAlunni

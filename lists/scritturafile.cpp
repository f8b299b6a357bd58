#include "scritturafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Testo {

namespace {

// Why an atomic write did not happen: only a refused rename lets the shared folder's writer
// fall back to rewriting the file in place.
enum class Esito { Scritto, RinominaRifiutata, Fallito };

// A write that left its file before the rename is stale once its process is gone, or after a
// minute, which no write of a few kilobytes takes.
constexpr qint64 kSecondiAvanzo = 60;

class Descrittore
{
  public:
    explicit Descrittore(int fd) : m_fd(fd) {}
    ~Descrittore()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descrittore(const Descrittore &) = delete;
    Descrittore &operator=(const Descrittore &) = delete;
    int fd() const { return m_fd; }
    // The error of close() is the last word on whether the bytes reached the file system.
    bool chiudi()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

bool scriviTutto(int fd, const char *dati, qint64 quanti, off_t posizione)
{
    while (quanti > 0) {
        const ssize_t n = ::pwrite(fd, dati, size_t(quanti), posizione);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        dati += n;
        quanti -= n;
        posizione += n;
    }
    return true;
}

bool leggiTutto(int fd, QByteArray &dati)
{
    qint64 letti = 0;
    while (letti < dati.size()) {
        const ssize_t n = ::pread(fd, dati.data() + letti, size_t(dati.size() - letti), letti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        letti += n;
    }
    return true;
}

// The pid that a leftover's name carries, or 0 when the name is not one of ours.
pid_t pidDiAvanzo(const QString &nome)
{
    const int inizio = nome.lastIndexOf(QLatin1String(".lessivo-"));
    if (!nome.startsWith(u'.') || inizio < 0)
        return 0;
    const QStringList parti = nome.mid(inizio + 9).split(u'-');
    bool ok = false;
    const pid_t pid = parti.size() == 2 ? pid_t(parti.first().toLongLong(&ok)) : 0;
    return ok && pid > 0 ? pid : 0;
}

void rimuoviAvanzi(const QString &cartella)
{
    const QFileInfoList file = QDir(cartella).entryInfoList(
        QStringList{QStringLiteral(".*.lessivo-*-*")}, QDir::Files | QDir::Hidden | QDir::System);
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    for (const QFileInfo &f : file) {
        const pid_t pid = pidDiAvanzo(f.fileName());
        if (pid == 0 || f.ownerId() != ::getuid())
            continue;
        const bool vivo = pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
        if (!vivo || f.lastModified().toUTC().secsTo(adesso) > kSecondiAvanzo)
            QFile::remove(f.filePath());
    }
}

// Opens a new hidden file beside `destinazione`; its name goes into `nome`.
int apriTemporaneo(const QString &destinazione, QByteArray &nome)
{
    static unsigned numero = 0;
    const QString prefisso = prefissoTemporaneo(destinazione) + QString::number(::getpid()) + u'-';
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        nome = QFile::encodeName(prefisso + QString::number(++numero));
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

Esito scrivi(const QString &percorso, const QByteArray &byte, int &errore)
{
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(percorso);
    const QString destinazione = info.isSymLink() ? info.symLinkTarget() : percorso;
    rimuoviAvanzi(QFileInfo(destinazione).absolutePath());

    QByteArray nome;
    Descrittore file(apriTemporaneo(destinazione, nome));
    if (file.fd() < 0) {
        errore = errno;
        return Esito::Fallito;
    }
    const QByteArray finale = QFile::encodeName(destinazione);
    struct stat vecchio;
    const bool esiste = ::stat(finale.constData(), &vecchio) == 0;
    const bool scritto = (!esiste || ::fchmod(file.fd(), vecchio.st_mode & 07777) == 0) &&
                         scriviTutto(file.fd(), byte.constData(), byte.size(), 0) &&
                         ::fsync(file.fd()) == 0 && file.chiudi();
    if (!scritto) {
        errore = errno;
        ::unlink(nome.constData());
        return Esito::Fallito;
    }
    if (::rename(nome.constData(), finale.constData()) != 0) {
        errore = errno;
        ::unlink(nome.constData());
        return errore == EPERM || errore == EACCES ? Esito::RinominaRifiutata : Esito::Fallito;
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray cartella = QFile::encodeName(QFileInfo(destinazione).absolutePath());
    const Descrittore dir(::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() >= 0)
        ::fsync(dir.fd());
    return Esito::Scritto;
}

} // namespace

QString prefissoTemporaneo(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(".lessivo-");
}

bool scriviFileAtomico(const QString &percorso, const QByteArray &byte, int *errore)
{
    int e = 0;
    const bool scritto = scrivi(percorso, byte, e) == Esito::Scritto;
    if (errore)
        *errore = e;
    return scritto;
}

bool riscriviSulPosto(const QString &percorso, const QByteArray &byte, int *errore)
{
    const auto fallito = [errore](int e) {
        if (errore)
            *errore = e;
        return false;
    };
    Descrittore file(::open(QFile::encodeName(percorso).constData(), O_RDWR | O_CLOEXEC));
    struct stat st;
    if (file.fd() < 0 || ::fstat(file.fd(), &st) != 0)
        return fallito(errno);
    if (!S_ISREG(st.st_mode))
        return fallito(EINVAL);
    QByteArray vecchi(qsizetype(st.st_size), Qt::Uninitialized);
    if (!leggiTutto(file.fd(), vecchi))
        return fallito(errno);
    const qint64 lunghezza = byte.size();
    const qint64 comune = qMin<qint64>(lunghezza, vecchi.size());
    // The part beyond the old end is what may not fit: written first, so that a full disk
    // leaves the old text whole (cut back to its length).
    if (!scriviTutto(file.fd(), byte.constData() + comune, lunghezza - comune, off_t(comune)) ||
        ::fsync(file.fd()) != 0) {
        const int e = errno;
        (void)!::ftruncate(file.fd(), off_t(vecchi.size()));
        return fallito(e);
    }
    if (!scriviTutto(file.fd(), byte.constData(), comune, 0) ||
        ::ftruncate(file.fd(), off_t(lunghezza)) != 0 || ::fsync(file.fd()) != 0) {
        const int e = errno;
        scriviTutto(file.fd(), vecchi.constData(), vecchi.size(), 0);
        (void)!::ftruncate(file.fd(), off_t(vecchi.size()));
        return fallito(e);
    }
    return file.chiudi() || fallito(errno);
}

bool apriATutti(const QString &percorso)
{
    return QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther);
}

bool scriviFileCondiviso(const QString &percorso, const QByteArray &byte, int *errore)
{
    int e = 0;
    switch (scrivi(percorso, byte, e)) {
    case Esito::Scritto:
        apriATutti(percorso); // the next user of the machine must be able to rewrite it
        return true;
    case Esito::RinominaRifiutata:
        return riscriviSulPosto(percorso, byte, errore);
    case Esito::Fallito:
        break;
    }
    if (errore)
        *errore = e;
    return false;
}

QString motivoErrore(int errore)
{
    switch (errore) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Il disco è pieno: libera un po' di spazio e riprova.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Non è permesso scrivere in quella cartella.");
    default:
        return QString();
    }
}

} // namespace Testo

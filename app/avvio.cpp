#include "avvio.h"

#include "core/cartellaimpostazioni.h"
#include "core/statoapplicazione.h"
#include "navigatore.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <csignal>
#include <unistd.h>

Sessione::Sessione(const OpzioniAvvio &opzioni) : blocco(opzioni.fileBlocco) {}
Sessione::~Sessione() = default;

namespace {
constexpr QFile::Permissions kSoloUtente = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kAltri = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// A real folder (not a link to one) of this user, in which nobody else may write.
bool soloDelUtente(const QString &cartella)
{
    const QFileInfo info(cartella);
    return info.isDir() && !info.isSymLink() && info.ownerId() == uint(geteuid()) &&
           !(info.permissions() & (QFile::WriteGroup | QFile::WriteOther));
}
} // namespace

QString cartellaBlocco(const QString &runtime, const QString &temporanea)
{
    if (!runtime.isEmpty() && soloDelUtente(runtime))
        return QDir::cleanPath(runtime);
    if (temporanea.isEmpty())
        return QString();
    const QString propria =
        QDir(temporanea).filePath(QStringLiteral("lessivo-%1").arg(uint(geteuid())));
    QDir().mkdir(propria, kSoloUtente); // fails harmlessly when it is there already
    const QFileInfo info(propria);
    // A folder of that name made by someone else could hold a lock that keeps this user out.
    if (!info.isDir() || info.isSymLink() || info.ownerId() != uint(geteuid()))
        return QString();
    if ((info.permissions() & kAltri) && !QFile::setPermissions(propria, kSoloUtente))
        return QString();
    return QDir::cleanPath(propria);
}

QString percorsoBloccoUtente()
{
    // Without a session's runtime folder Qt would warn and pick one of its own; ours is the
    // temporary folder's private one.
    const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                                ? QString()
                                : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString cartella = cartellaBlocco(runtime, QDir::tempPath());
    return cartella.isEmpty() ? QString() : cartella + QStringLiteral("/lessivo.lock");
}

QString testoSecondaCopia()
{
    return QStringLiteral("E' già stata avviata una copia di questo programma!");
}

std::unique_ptr<Sessione> AvvioProgramma(const OpzioniAvvio &richieste)
{
    // A file-size limit (as "ulimit -f" sets) makes a write past it fail with its error, which
    // the program tells like a full disk, instead of ending the program with SIGXFSZ.
    ::signal(SIGXFSZ, SIG_IGN);
    OpzioniAvvio opzioni = richieste;
    if (!opzioni.cartellaImpostazioni.endsWith(u'/'))
        opzioni.cartellaImpostazioni += u'/';
    auto sessione = std::make_unique<Sessione>(opzioni);
    // A lock left by a crashed run names a process that no longer exists and is taken over.
    sessione->blocco.setStaleLockTime(0);
    // Only a lock held by a live process is another copy; a lock that cannot be written at all
    // (no room, no right) says nothing about other copies, and the program runs without one.
    if (!opzioni.fileBlocco.isEmpty() && !sessione->blocco.tryLock(0) &&
        sessione->blocco.error() == QLockFile::LockFailedError) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), testoSecondaCopia(),
                              QMessageBox::Ok);
        return nullptr;
    }

    if (!FileEsiste(opzioni.cartellaImpostazioni + QLatin1String(kFileLeggimi)))
        CreaCartellaImpostazioni(opzioni.cartellaImpostazioni); // start-up goes on regardless

    sessione->stato = std::make_unique<StatoApplicazione>(opzioni.cartellaProgramma,
                                                          opzioni.cartellaImpostazioni);
    StatoApplicazione &stato = *sessione->stato;
    CaricaImpostazioni(stato.impostazioni, stato.cartellaImpostazioni, stato.cartellaProgramma);
    CaricaImpostazioniAccesso(stato.accesso, stato.cartellaImpostazioni);
    stato.casuale.seminaDalOrologio();

    sessione->navigatore = std::make_unique<Navigatore>(stato);
    if (opzioni.mostraPrimoSchermo)
        sessione->navigatore->mostraAvvio();
    return sessione;
}

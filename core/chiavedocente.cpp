#include "chiavedocente.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <unistd.h>

namespace {

const char *const kChiave = "Password";
// A lock file holds one line of about a hundred bytes; anything far larger is not one.
constexpr qint64 kMassimoByte = 64 * 1024;

// The costs of a new hash: libsodium's interactive level, 64 MiB and two passes, about 70 ms
// on a current PC and a few hundred on an old one, paid once per try on the screen's thread.
constexpr unsigned long long kPassaggi = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemoria = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void cancella(QByteArray &password)
{
    if (!password.isEmpty())
        sodium_memzero(password.data(), size_t(password.size()));
    password.clear();
}

// A hash libsodium can check: its own string form, whatever the costs it was made with.
bool valido(const QByteArray &hash)
{
    if (hash.isEmpty() || hash.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    // The string form is printable ASCII; libsodium reads the costs and does not look at the
    // rest, which a damaged file may fill with any byte.
    for (const char c : hash)
        if (c < '!' || c > '~')
            return false;
    return crypto_pwhash_str_needs_rehash(hash.constData(), kPassaggi, kMemoria) != -1;
}

qint64 orologioDiSistema()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ChiaveDocente::ChiaveDocente(QString cartellaImpostazioni)
    : m_percorso(cartellaImpostazioni + QLatin1String(kFileDocente)), m_orologio(orologioDiSistema),
      m_sodio(sodium_init() >= 0)
{}

void ChiaveDocente::impostaOrologio(Orologio orologio) { m_orologio = std::move(orologio); }

QByteArray ChiaveDocente::testoFile(const QByteArray &hash)
{
    return QByteArray(kChiave) + '=' + hash + Testo::fineRiga();
}

QByteArray ChiaveDocente::leggiHash(const QByteArray &byte)
{
    // Lenient, as the other settings files: the key in any case, blanks around key and value,
    // any line end, other lines skipped; a line that is a bare hash is taken too.
    for (const QString &riga : Testo::righe(Testo::decodifica(byte))) {
        const qsizetype uguale = riga.indexOf(u'=');
        const bool conChiave = uguale > 0 && riga.left(uguale).trimmed().compare(
                                                 QLatin1String(kChiave), Qt::CaseInsensitive) == 0;
        const QByteArray valore = (conChiave ? riga.mid(uguale + 1) : riga).trimmed().toLatin1();
        if ((conChiave || valore.startsWith('$')) && valido(valore))
            return valore;
    }
    return {};
}

ChiaveDocente::Stato ChiaveDocente::leggi(QByteArray *hash) const
{
    const QFileInfo info(m_percorso);
    // A link that leads nowhere is not taken for a missing file.
    if (!info.exists() && !info.isSymLink())
        return Stato::SenzaPassword;
    QFile file(m_percorso);
    if (!m_sodio || !info.isFile() || !file.open(QIODevice::ReadOnly))
        return Stato::Danneggiata;
    const QByteArray byte = file.read(kMassimoByte + 1);
    if (byte.size() > kMassimoByte)
        return Stato::Danneggiata;
    const QByteArray letto = leggiHash(byte);
    if (letto.isEmpty())
        return Stato::Danneggiata;
    if (hash)
        *hash = letto;
    return Stato::ConPassword;
}

ChiaveDocente::Stato ChiaveDocente::stato() const { return leggi(nullptr); }

bool ChiaveDocente::aperta() const { return m_aperta || stato() == Stato::SenzaPassword; }

qint64 ChiaveDocente::attesaDopo(int errori)
{
    if (errori <= 0)
        return 0;
    // Doubled from the first wait; past 2^5 the cap holds anyway.
    return std::min(kPrimaAttesaMs << std::min(errori - 1, 16), kMassimaAttesaMs);
}

qint64 ChiaveDocente::attesaMs() const
{
    if (m_errori == 0)
        return 0;
    return std::max<qint64>(0, m_ultimoErrore + attesaDopo(m_errori) - m_orologio());
}

ChiaveDocente::Esito ChiaveDocente::verifica(QByteArray &password)
{
    QByteArray hash;
    const Stato s = leggi(&hash);
    if (s == Stato::Danneggiata) {
        cancella(password);
        return Esito::Danneggiata;
    }
    if (s == Stato::SenzaPassword) {
        cancella(password);
        return Esito::Accettata;
    }
    if (attesaMs() > 0) {
        cancella(password);
        return Esito::Attendi;
    }
    // libsodium reads the hash as a string in a buffer of its own size.
    char stringa[crypto_pwhash_STRBYTES] = {};
    std::memcpy(stringa, hash.constData(), size_t(hash.size()));
    const bool giusta =
        crypto_pwhash_str_verify(stringa, password.constData(),
                                 static_cast<unsigned long long>(password.size())) == 0;
    cancella(password);
    if (!giusta) {
        ++m_errori;
        m_ultimoErrore = m_orologio();
        return Esito::Rifiutata;
    }
    m_errori = 0;
    return Esito::Accettata;
}

ChiaveDocente::Esito ChiaveDocente::prova(QByteArray &password)
{
    const Esito e = verifica(password);
    if (e == Esito::Accettata)
        m_aperta = true;
    return e;
}

ChiaveDocente::Esito ChiaveDocente::cambia(QByteArray &attuale, QByteArray &nuova, int *errore)
{
    const Esito e = prova(attuale);
    if (e != Esito::Accettata || !m_sodio) {
        cancella(nuova);
        return m_sodio ? e : Esito::Danneggiata;
    }
    char hash[crypto_pwhash_STRBYTES] = {};
    const bool fatto =
        crypto_pwhash_str(hash, nuova.constData(), static_cast<unsigned long long>(nuova.size()),
                          kPassaggi, kMemoria) == 0;
    cancella(nuova);
    if (!fatto) { // the memory the hash needs was not there
        if (errore)
            *errore = ENOMEM;
        return Esito::NonScritta;
    }
    if (!Testo::scriviFileAtomico(m_percorso, testoFile(QByteArray(hash)), errore))
        return Esito::NonScritta;
    // Every copy of the program, whoever runs it, reads the lock; only its owner rewrites it.
    QFile::setPermissions(m_percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
    m_aperta = true; // the teacher who set it is on their own screen
    return Esito::Accettata;
}

ChiaveDocente::Esito ChiaveDocente::rimuovi(QByteArray &attuale, int *errore)
{
    const Esito e = prova(attuale);
    if (e != Esito::Accettata)
        return e;
    if (::unlink(QFile::encodeName(m_percorso).constData()) != 0 && errno != ENOENT) {
        if (errore)
            *errore = errno;
        return Esito::NonScritta;
    }
    return Esito::Accettata;
}

bool ChiaveDocente::diAltroUtente() const
{
    const QFileInfo info(m_percorso);
    return info.exists() && info.ownerId() != ::getuid();
}

#pragma once
// The teacher's password, which the teacher's screens ask before they open. It is kept only as a
// slow salted hash, Argon2id in libsodium's string form (which carries its salt and its costs),
// in "lessivo-docente.ini" in the settings folder: Windows-1252, CR LF, the one line
// "Password=$argon2id$...". Without the file there is no password and nothing is asked.
//
// The file is read at every question, so that the administrator's removal of it counts at once.
// A file that is there but cannot be read, or holds no hash, is damaged: it is never taken for
// "no password" (a pupil who spoilt it would open the screens), the screens stay closed, and the
// question says so and names the file, which the PC's administrator may remove.
//
// A wrong password makes the next try wait: 1 s after the first failure in a row, twice as long
// after each further one, 30 s at most; a try during the wait is not even checked. The count
// lives as long as the program runs, on a clock that tests replace.

#include <QByteArray>
#include <QString>
#include <functional>

constexpr const char *kFileDocente = "lessivo-docente.ini";

class ChiaveDocente
{
  public:
    enum class Stato { SenzaPassword, ConPassword, Danneggiata };
    enum class Esito {
        Accettata,   // the password is right (a change or a removal: also done)
        Rifiutata,   // wrong: the next try waits
        Attendi,     // a wait is running: nothing was checked
        Danneggiata, // the file cannot be read: nothing was checked, nothing written
        NonScritta,  // right, but the file could not be written or removed
    };
    // Milliseconds on a monotonic clock.
    using Orologio = std::function<qint64()>;

    static constexpr qint64 kPrimaAttesaMs = 1000;
    static constexpr qint64 kMassimaAttesaMs = 30000;

    explicit ChiaveDocente(QString cartellaImpostazioni);

    // For tests: the clock the waits are counted on.
    void impostaOrologio(Orologio orologio);

    QString percorso() const { return m_percorso; }
    Stato stato() const;
    // The teacher's screens open without the question: there is no password, or it was given
    // since the program last went back to the pupils' side.
    bool aperta() const;
    // Back on the pupils' side: the next teacher's screen asks again.
    void chiudi() { m_aperta = false; }

    // Checks `password`, whose bytes are wiped afterwards; right, the lock opens.
    Esito prova(QByteArray &password);
    // Before the next try is checked (0: at once).
    qint64 attesaMs() const;
    int errori() const { return m_errori; }
    static qint64 attesaDopo(int errori);

    // A new password in place of `attuale` (not asked without a password): the file is written
    // whole through the program's safe writer, readable by every user of the machine and
    // writable by its owner only. Both passwords' bytes are wiped. `errore` receives the
    // system's error number when the file could not be written.
    Esito cambia(QByteArray &attuale, QByteArray &nuova, int *errore = nullptr);
    // No password any more, once `attuale` is right: the file is removed.
    Esito rimuovi(QByteArray &attuale, int *errore = nullptr);
    // The file belongs to another user of the machine: in the shared folder only they (or the
    // administrator) may replace or remove it.
    bool diAltroUtente() const;

    // The file's bytes for a hash, and the hash found in a file's bytes (empty: none).
    static QByteArray testoFile(const QByteArray &hash);
    static QByteArray leggiHash(const QByteArray &byte);

  private:
    // The hash of the file as it stands; empty without a password or with a damaged file.
    Stato leggi(QByteArray *hash) const;
    Esito verifica(QByteArray &password);

    QString m_percorso;
    Orologio m_orologio;
    bool m_sodio = false; // libsodium is ready
    bool m_aperta = false;
    int m_errori = 0;          // wrong passwords in a row
    qint64 m_ultimoErrore = 0; // when the last one was given
};

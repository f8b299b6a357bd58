/*
 * Keeps the PC's choice of server in a small text file of name=value lines, checking the service
 * name both when reading and when writing. Reading sorts the name into servizio or
 * servizioNonValido, and the second feeds the notice for the teacher. The PC's key travels through
 * the same object, so a change of service must start from what leggi gave, or salva makes a new
 * key.
 */
#include "scuola.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

QString ImpostazioniScuola::percorsoIn(const QString &cartellaImpostazioni)
{
    return QDir(cartellaImpostazioni).filePath(QLatin1String(kFile));
}

bool ImpostazioniScuola::nomeValido(const QString &servizio)
{
    // One character and up to 62 more, so an empty name fails; a dot or hyphen cannot come first.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,62}$"));
    return nome.match(servizio).hasMatch();
}

ImpostazioniScuola ImpostazioniScuola::leggi(const QString &cartellaImpostazioni)
{
    ImpostazioniScuola s;
    const std::optional<QByteArray> byte = Testo::leggiFile(percorsoIn(cartellaImpostazioni));
    if (!byte)
        return s;
    for (const QString &riga : Testo::righe(Testo::decodifica(*byte))) {
        // Split at the first equals sign: "Servizio=a=b" gives the value "a=b", which nomeValido
        // then refuses.
        const int uguale = riga.indexOf(u'=');
        if (uguale < 0)
            continue;
        const QString chiave = riga.left(uguale).trimmed();
        const QString valore = riga.mid(uguale + 1).trimmed();
        if (chiave.compare(QLatin1String("Servizio"), Qt::CaseInsensitive) == 0) {
            // At most one of the two is filled. An empty value leaves both empty, so no notice is
            // shown.
            s.servizio = nomeValido(valore) ? valore : QString();
            s.servizioNonValido = nomeValido(valore) ? QString() : valore;
        }
        else if (chiave.compare(QLatin1String("Postazione"), Qt::CaseInsensitive) == 0)
            s.postazione = QUuid::fromString(valore);
    }
    return s;
}

bool ImpostazioniScuola::salva(const QString &cartellaImpostazioni, QString *motivo) const
{
    if (!servizio.isEmpty() && !nomeValido(servizio)) {
        if (motivo)
            *motivo = QStringLiteral("Il nome del servizio non è valido.");
        return false;
    }
    // A new key goes into the file only, as this object is const; leggi gives it back.
    const QUuid chiave = postazione.isNull() ? QUuid::createUuid() : postazione;
    // Nothing is lost in toLatin1, as nomeValido lets only ASCII through.
    QByteArray byte = "Servizio=" + servizio.toLatin1() + Testo::fineRiga();
    byte += "Postazione=" + chiave.toString(QUuid::WithBraces).toLatin1() + Testo::fineRiga();
    // Readable by every account of the PC, which all send their pupils' results there, and
    // changed only by the account that chose it: in the shared folder (sticky, as /tmp) no other
    // account may then point the PC at another server.
    int errore = 0;
    const QString percorso = percorsoIn(cartellaImpostazioni);
    if (Testo::scriviFileAtomico(percorso, byte, &errore)) {
        QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return true;
    }
    if (motivo)
        *motivo = Testo::motivoErrore(errore);
    return false;
}

QString ImpostazioniScuola::avvisoServizioNonValido() const
{
    if (servizioNonValido.isEmpty())
        return {};
    // Shown as written, on one line and not without end.
    QString nome = servizioNonValido.simplified();
    // A name of 80 characters shows its first 63 and an ellipsis, 64 in all.
    if (nome.size() > 64)
        nome = nome.left(63) + QChar(0x2026);
    // Both places are filled in one arg call, so a "%1" inside the name is shown as written.
    return QStringLiteral("Il file %1 indica il server della scuola con il nome di servizio «%2», "
                          "che non è un nome valido: questo computer non usa il server e tiene "
                          "per sé gli alunni e i loro risultati. Per usarlo, sceglilo di nuovo "
                          "con «Server della scuola…» nella schermata «Alunni».")
        .arg(QLatin1String(kFile), nome);
}

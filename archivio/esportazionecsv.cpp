/*
 * Exports one pupil's turns: esportaCsv reads them from the store, testoCsv builds the whole
 * document in memory, and only then is the file written. testoCsv touches neither the store nor
 * the disk.
 */
#include "esportazionecsv.h"

#include "archivio/archivio.h"
#include "archivio/csv.h"
#include "lists/scritturafile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Stored times are milliseconds since the epoch; they are shown in the PC's time zone.
QDateTime locale(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }

} // namespace

QString nomeModo(ModoInput modo)
{
    // As the input settings' screen names them.
    switch (modo) {
    // Leaves the switch for the final return, which also names any value outside the cases.
    case ModoMouse:
        break;
    case ModoScansioneManuale:
        return QStringLiteral("Scansione manuale - spazio e invio");
    case ModoScansioneAutomatica:
        return QStringLiteral("Scansione automatica - spazio");
    case ModoFrecce:
        return QStringLiteral("Tastiera - frecce e invio");
    }
    return QStringLiteral("Mouse");
}

// A path ending in animali/lista.txt gives "animali/lista.txt"; a bare "lista.txt", whose folder
// is ".", stays as it is, and so does a file in the root.
QString nomeLista(const QString &percorso)
{
    // Every shipped list is "lista.txt": its folder tells them apart.
    const QFileInfo file(percorso);
    const QString cartella = file.dir().dirName();
    return cartella.isEmpty() || cartella == QLatin1String(".") ? file.fileName()
                                                                : cartella + u'/' + file.fileName();
}

// One line per turn, in the order received; with no turns the heading stands alone. The twelve
// fields must follow the headings' order.
QByteArray testoCsv(const Alunno &alunno, const QList<RigaTurno> &turni)
{
    const QString data = QStringLiteral("dd/MM/yyyy");
    const QString ora = QStringLiteral("HH:mm:ss");
    QString testo = Csv::riga(
        {QStringLiteral("Alunno"), QStringLiteral("Classe"), QStringLiteral("Esercizio"),
         QStringLiteral("Lista"), QStringLiteral("Modalità di input"),
         QStringLiteral("Inizio sessione"), QStringLiteral("Data"), QStringLiteral("Ora"),
         QStringLiteral("Frase"), QStringLiteral("Esito"), QStringLiteral("Tentativi errati"),
         QStringLiteral("Tempo di risposta (secondi)")});
    for (const RigaTurno &r : turni) {
        const QDateTime inizio = locale(r.visita.inizio);
        const QDateTime quando = locale(r.turno.quando);
        // The session's start takes one column, date and time together, while the turn's own time
        // is split over two. The response time goes from milliseconds to seconds: 2500 is written
        // 2,5.
        testo += Csv::riga(
            {alunno.nome, alunno.classe, r.visita.esercizio, nomeLista(r.visita.lista),
             nomeModo(r.visita.modo), inizio.toString(data) + u' ' + inizio.toString(ora),
             quando.toString(data), quando.toString(ora), r.turno.frase,
             r.turno.giusto ? QStringLiteral("giusta al primo tentativo")
                            : QStringLiteral("giusta dopo errori"),
             QString::number(r.turno.errati), Csv::numero(double(r.turno.tempo) / 1000.0, 1)});
    }
    return Csv::documento(testo);
}

// motivo may be null and is set only on failure, with the store's reason when reading failed or
// the one for the file error when writing did.
bool esportaCsv(Archivio &archivio, const Alunno &alunno, const QString &percorso, QString *motivo)
{
    const std::optional<QList<RigaTurno>> turni = leggiTurni(archivio, alunno.chiave);
    // A failed read ends here, before the destination is touched; a pupil without turns is no
    // failure and still gets a file.
    if (!turni) {
        if (motivo)
            *motivo = archivio.ultimoMotivo();
        return false;
    }
    int errore = 0;
    if (Testo::scriviFileAtomico(percorso, testoCsv(alunno, *turni), &errore))
        return true;
    if (motivo)
        *motivo = Testo::motivoErrore(errore);
    return false;
}

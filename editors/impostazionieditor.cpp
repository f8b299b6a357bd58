/*
 * Keeps the choice of the Italian check in a one-key settings file and builds the path of the
 * school's dictionary in the same folder. Formatting and parsing work on plain bytes, apart from
 * the functions that touch the disk.
 */
#include "impostazionieditor.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"
#include "ortografia.h"

#include <QDir>

namespace {
QString chiave() { return QStringLiteral("ControlloItaliano"); }

QString percorso(const QString &cartella)
{
    return QDir(cartella).filePath(QString::fromLatin1(kFileImpostazioniEditor));
}
} // namespace

QByteArray testoImpostazioniEditor(bool controlloItaliano)
{
    return (chiave() + u'=' + (controlloItaliano ? u'1' : u'0')).toLatin1() + Testo::fineRiga();
}

bool leggiImpostazioniEditor(const QByteArray &byte)
{
    for (const QString &riga : Testo::righe(Testo::decodifica(byte))) {
        // Lines without "=" are skipped, and the first line with the key decides.
        // "controlloitaliano = 1" is on, since both sides are trimmed; "ControlloItaliano=true" is
        // off.
        const int uguale = int(riga.indexOf(u'='));
        if (uguale < 0)
            continue;
        if (riga.left(uguale).trimmed().compare(chiave(), Qt::CaseInsensitive) == 0)
            return riga.mid(uguale + 1).trimmed() == u'1';
    }
    return false;
}

bool CaricaControlloItaliano(const QString &cartellaImpostazioni)
{
    const std::optional<QByteArray> byte = Testo::leggiFile(percorso(cartellaImpostazioni));
    return byte && leggiImpostazioniEditor(*byte);
}

bool SalvaControlloItaliano(bool controlloItaliano, const QString &cartellaImpostazioni,
                            int *errore)
{
    return Testo::scriviFileCondiviso(percorso(cartellaImpostazioni),
                                      testoImpostazioniEditor(controlloItaliano), errore);
}

QString percorsoDizionarioScuola(const QString &cartellaImpostazioni)
{
    return QDir(cartellaImpostazioni).filePath(QString::fromLatin1(kFileDizionarioScuola));
}

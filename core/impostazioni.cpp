/*
 * Keeps the settings as eleven lines known only by their position: the sounds flag, six list
 * paths, the cursor flag, then input mode, scanning speed and scanning colour. testoImpostazioni
 * and leggiImpostazioni must agree on that order. Loading is all or nothing, with the defaults in
 * place of a file that cannot be used. Mode and speed are stored as read, and modalita and
 * velocita bring them into range only when asked.
 */
#include "impostazioni.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

QString &Impostazioni::percorso(TipoLista tipo)
{
    switch (tipo) {
    case TipoLista::FrasiDaOrdinare:
        return PercorsoFrasiDaOrdinare;
    case TipoLista::SoggettoPredicato:
        return PercorsoSoggettoPredicato;
    case TipoLista::Predicato:
        return PercorsoPredicato;
    case TipoLista::Soggetto:
        return PercorsoSoggetto;
    case TipoLista::Componi:
        return PercorsoComponi;
    case TipoLista::Espansioni:
        break;
    }
    // Espansioni leaves the switch to end here, so a value outside the enum gets a valid reference
    // too.
    return PercorsoEspansioni;
}

ModoInput Impostazioni::modalita() const
{
    // A number out of range counts as the mouse, but the field keeps it and a save writes it back.
    return ModalitaInput >= ModoMouse && ModalitaInput <= ModoFrecce ? ModoInput(ModalitaInput)
                                                                     : ModoMouse;
}

qint16 Impostazioni::velocita(bool sottoIlSecondo) const
{
    // The argument changes only the lower bound; the stored speed stays as it was.
    return std::clamp(VelocitaScansione, sottoIlSecondo ? kMinimaVelocitaBreve : kMinimaVelocita,
                      kMassimaVelocita);
}

const QString &Impostazioni::percorso(TipoLista tipo) const
{
    // The cast lets both overloads share one switch: the other only picks a member and writes
    // nothing.
    return const_cast<Impostazioni *>(this)->percorso(tipo);
}

bool Impostazioni::operator==(const Impostazioni &o) const
{
    // A new field must be added here by hand, or settings that differ only in it compare equal.
    return SuoniAttivi == o.SuoniAttivi && PercorsoFrasiDaOrdinare == o.PercorsoFrasiDaOrdinare &&
           PercorsoSoggettoPredicato == o.PercorsoSoggettoPredicato &&
           PercorsoPredicato == o.PercorsoPredicato && PercorsoSoggetto == o.PercorsoSoggetto &&
           PercorsoComponi == o.PercorsoComponi && PercorsoEspansioni == o.PercorsoEspansioni &&
           CursoreDiSistema == o.CursoreDiSistema && ModalitaInput == o.ModalitaInput &&
           VelocitaScansione == o.VelocitaScansione && ColoreScansione == o.ColoreScansione;
}

void ImpostazioniPredefinite(Impostazioni &imp, const QString &cartellaProgramma)
{
    // Reset first, so that nothing of the old contents survives beside the new paths.
    imp = Impostazioni{};
    for (TipoLista t :
         {TipoLista::FrasiDaOrdinare, TipoLista::SoggettoPredicato, TipoLista::Predicato,
          TipoLista::Soggetto, TipoLista::Componi, TipoLista::Espansioni})
        imp.percorso(t) = percorsoPredefinito(cartellaProgramma, t);
}

namespace {

// The order of the paths in the file, its second to seventh lines: changing it would swap the
// paths of files already saved.
const TipoLista kOrdinePercorsi[] = {TipoLista::FrasiDaOrdinare, TipoLista::SoggettoPredicato,
                                     TipoLista::Predicato,       TipoLista::Soggetto,
                                     TipoLista::Componi,         TipoLista::Espansioni};

QString testoBooleano(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// A sign position (blank or minus), the digits, one trailing blank: " 4 ", "-1 ".
QString testoNumero(double v)
{
    const QString segno = v < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const double assoluto = std::fabs(v);
    QString cifre;
    // Whole numbers below 1e15 fit qint64 and go out as plain digits; the others take the shortest
    // form that reads back as the same double.
    if (assoluto == std::floor(assoluto) && assoluto < 1e15)
        cifre = QString::number(static_cast<qint64>(assoluto));
    else
        cifre = QString::number(assoluto, 'g', QLocale::FloatingPointShortest);
    return segno + cifre + u' ';
}

QString senzaSpaziIniziali(const QString &riga)
{
    qsizetype i = 0;
    while (i < riga.size() && (riga.at(i) == u' ' || riga.at(i) == u'\t'))
        ++i;
    // Trailing blanks stay, since they may belong to a path.
    return riga.mid(i);
}

bool leggiBooleano(const QString &riga)
{
    const QString s = senzaSpaziIniziali(riga);
    // Only a capital T counts: "true", "1" and an empty line are all false.
    return !s.isEmpty() && s.at(0) == u'T';
}

std::optional<double> leggiNumero(const QString &riga)
{
    bool ok = false;
    const double v = riga.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<qint16> leggiIntero16(const QString &riga)
{
    const std::optional<double> v = leggiNumero(riga);
    // The range is checked before the cast, which is undefined for a value that does not fit:
    // "4.0" gives 4, "4.5" and "40000" give nothing.
    if (!v || *v != std::floor(*v) || *v < std::numeric_limits<qint16>::min() ||
        *v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(*v);
}

} // namespace

QByteArray testoImpostazioni(const Impostazioni &imp, QString *nonCodificabili)
{
    QStringList righe;
    righe << testoBooleano(imp.SuoniAttivi);
    for (TipoLista t : kOrdinePercorsi)
        righe << imp.percorso(t);
    righe << testoBooleano(imp.CursoreDiSistema) << testoNumero(imp.ModalitaInput)
          << testoNumero(imp.VelocitaScansione) << testoNumero(imp.ColoreScansione);
    const QString fine = QLatin1String(Testo::fineRiga());
    const QString testo = righe.join(fine) + fine;
    const Testo::Codificato codificato = Testo::codifica(testo);
    if (nonCodificabili)
        *nonCodificabili = codificato.nonCodificabili;
    // One path that the code page cannot hold must not cost the other ten settings, nor come
    // back as another path: the whole file is then UTF-8, which the reader takes as such. The
    // same when the code page's bytes would happen to read back as UTF-8.
    if (codificato.ok() && Testo::decodifica(codificato.byte) == testo)
        return codificato.byte;
    return testo.toUtf8();
}

std::optional<Impostazioni> leggiImpostazioni(const QByteArray &byte)
{
    const QStringList righe = Testo::righe(Testo::decodifica(byte));
    // Lines past the eleventh are ignored.
    if (righe.size() < 11)
        return std::nullopt;
    Impostazioni imp;
    imp.SuoniAttivi = leggiBooleano(righe.at(0));
    // Runs from 1 to 6 over the paths, which is why the fixed indexes go on from 7.
    int i = 1;
    for (TipoLista t : kOrdinePercorsi)
        imp.percorso(t) = senzaSpaziIniziali(righe.at(i++));
    imp.CursoreDiSistema = leggiBooleano(righe.at(7));
    const std::optional<qint16> modo = leggiIntero16(righe.at(8));
    const std::optional<qint16> velocita = leggiIntero16(righe.at(9));
    const std::optional<double> colore = leggiNumero(righe.at(10));
    // One bad number discards the whole file, good paths included; the flags cannot fail, as any
    // text reads as true or false.
    if (!modo || !velocita || !colore)
        return std::nullopt;
    imp.ModalitaInput = *modo;
    imp.VelocitaScansione = *velocita;
    imp.ColoreScansione = *colore;
    return imp;
}

// A folder of that name does not count, and a link counts as what it leads to.
bool FileEsiste(const QString &percorso) { return QFileInfo(percorso).isFile(); }

void CaricaImpostazioni(Impostazioni &imp, const QString &cartellaImpostazioni,
                        const QString &cartellaProgramma)
{
    const QString file = cartellaImpostazioni + QLatin1String(kFileImpostazioni);
    // Stays empty when the file is missing, unreadable or malformed; the three cases end alike in
    // the defaults, so imp is replaced whole either way.
    std::optional<Impostazioni> letto;
    if (FileEsiste(file))
        if (const std::optional<QByteArray> byte = Testo::leggiFile(file))
            letto = leggiImpostazioni(*byte);
    if (letto)
        imp = *letto;
    else
        ImpostazioniPredefinite(imp, cartellaProgramma);
}

bool SalvaImpostazioni(const Impostazioni &imp, const QString &cartellaImpostazioni, int *errore)
{
    const QString file = cartellaImpostazioni + QLatin1String(kFileImpostazioni);
    // The list of characters outside the code page is not asked for: testoImpostazioni turns to
    // UTF-8 by itself, so they do not stop the save.
    const QByteArray byte = testoImpostazioni(imp);
    return Testo::scriviFileCondiviso(file, byte, errore);
}

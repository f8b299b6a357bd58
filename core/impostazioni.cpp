#include "impostazioni.h"

#include "lists/testo.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>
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
    return PercorsoEspansioni;
}

ModoInput Impostazioni::modalita() const
{
    return ModalitaInput >= ModoMouse && ModalitaInput <= ModoFrecce ? ModoInput(ModalitaInput)
                                                                     : ModoMouse;
}

qint16 Impostazioni::velocita() const
{
    return VelocitaScansione < 4    ? qint16(4)
           : VelocitaScansione > 60 ? qint16(60)
                                    : VelocitaScansione;
}

const QString &Impostazioni::percorso(TipoLista tipo) const
{
    return const_cast<Impostazioni *>(this)->percorso(tipo);
}

bool Impostazioni::operator==(const Impostazioni &o) const
{
    return SuoniAttivi == o.SuoniAttivi && PercorsoFrasiDaOrdinare == o.PercorsoFrasiDaOrdinare &&
           PercorsoSoggettoPredicato == o.PercorsoSoggettoPredicato &&
           PercorsoPredicato == o.PercorsoPredicato && PercorsoSoggetto == o.PercorsoSoggetto &&
           PercorsoComponi == o.PercorsoComponi && PercorsoEspansioni == o.PercorsoEspansioni &&
           CursoreDiSistema == o.CursoreDiSistema && ModalitaInput == o.ModalitaInput &&
           VelocitaScansione == o.VelocitaScansione && ColoreScansione == o.ColoreScansione;
}

void ImpostazioniPredefinite(Impostazioni &imp, const QString &cartellaProgramma)
{
    imp = Impostazioni{};
    for (TipoLista t :
         {TipoLista::FrasiDaOrdinare, TipoLista::SoggettoPredicato, TipoLista::Predicato,
          TipoLista::Soggetto, TipoLista::Componi, TipoLista::Espansioni})
        imp.percorso(t) = percorsoPredefinito(cartellaProgramma, t);
}

namespace {

const TipoLista kOrdinePercorsi[] = {TipoLista::FrasiDaOrdinare, TipoLista::SoggettoPredicato,
                                     TipoLista::Predicato,       TipoLista::Soggetto,
                                     TipoLista::Componi,         TipoLista::Espansioni};

QString formatBool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// A sign position (blank or minus), the digits, one trailing blank: " 4 ", "-1 ".
QString formatNumber(double v)
{
    const QString sign = v < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const double a = std::fabs(v);
    QString digits;
    if (a == std::floor(a) && a < 1e15)
        digits = QString::number(static_cast<qint64>(a));
    else
        digits = QString::number(a, 'g', QLocale::FloatingPointShortest);
    return sign + digits + u' ';
}

QString skipLeadingBlanks(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == u' ' || line.at(i) == u'\t'))
        ++i;
    return line.mid(i);
}

bool parseBool(const QString &line)
{
    const QString s = skipLeadingBlanks(line);
    return !s.isEmpty() && s.at(0) == u'T';
}

std::optional<double> parseNumber(const QString &line)
{
    bool ok = false;
    const double v = line.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<qint16> parseInt16(const QString &line)
{
    const std::optional<double> v = parseNumber(line);
    if (!v || *v != std::floor(*v) || *v < std::numeric_limits<qint16>::min() ||
        *v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(*v);
}

// Lines ended by CR LF (a lone CR or LF is taken too); the last line may lack its end.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QByteArray formatImpostazioni(const Impostazioni &imp, QString *unencodable)
{
    QStringList lines;
    lines << formatBool(imp.SuoniAttivi);
    for (TipoLista t : kOrdinePercorsi)
        lines << imp.percorso(t);
    lines << formatBool(imp.CursoreDiSistema) << formatNumber(imp.ModalitaInput)
          << formatNumber(imp.VelocitaScansione) << formatNumber(imp.ColoreScansione);
    const QString text = lines.join(QLatin1String(Testo::crlf())) + QLatin1String(Testo::crlf());
    Testo::Encoded enc = Testo::encodeText(text);
    if (unencodable)
        *unencodable = enc.unencodable;
    return enc.bytes;
}

std::optional<Impostazioni> parseImpostazioni(const QByteArray &bytes)
{
    const QStringList lines = splitLines(Testo::decodeText(bytes));
    if (lines.size() < 11)
        return std::nullopt;
    Impostazioni imp;
    imp.SuoniAttivi = parseBool(lines.at(0));
    int i = 1;
    for (TipoLista t : kOrdinePercorsi)
        imp.percorso(t) = skipLeadingBlanks(lines.at(i++));
    imp.CursoreDiSistema = parseBool(lines.at(7));
    const std::optional<qint16> modo = parseInt16(lines.at(8));
    const std::optional<qint16> velocita = parseInt16(lines.at(9));
    const std::optional<double> colore = parseNumber(lines.at(10));
    if (!modo || !velocita || !colore)
        return std::nullopt;
    imp.ModalitaInput = *modo;
    imp.VelocitaScansione = *velocita;
    imp.ColoreScansione = *colore;
    return imp;
}

bool FileEsiste(const QString &percorso) { return QFileInfo(percorso).isFile(); }

void CaricaImpostazioni(Impostazioni &imp, const QString &cartellaImpostazioni,
                        const QString &cartellaProgramma)
{
    const QString file = cartellaImpostazioni + QLatin1String(kFileImpostazioni);
    std::optional<Impostazioni> letto;
    if (FileEsiste(file))
        if (const std::optional<QByteArray> bytes = Testo::readFile(file))
            letto = parseImpostazioni(*bytes);
    if (letto)
        imp = *letto;
    else
        ImpostazioniPredefinite(imp, cartellaProgramma);
}

bool SalvaImpostazioni(const Impostazioni &imp, const QString &cartellaImpostazioni)
{
    // A path with a character the code page cannot hold would come back as another path: the
    // file is not written and the caller reports it.
    QString unencodable;
    const QByteArray bytes = formatImpostazioni(imp, &unencodable);
    if (!unencodable.isEmpty())
        return false;
    return Testo::writeFileAtomically(cartellaImpostazioni + QLatin1String(kFileImpostazioni),
                                      bytes);
}

/*
 * Holds the table of shipped pictures and converts a pupil's picture to and from a settings text.
 * Reading keeps a key only if the table has it, and image bytes only if they pass the checks, so a
 * text that fails gives an empty picture. When both fields are set, the PNG wins in testo and in
 * nome.
 */
#include "immaginealunno.h"

namespace {
const char kPrefissoPng[] = "png:";
const QByteArray kFirmaPng("\x89PNG\r\n\x1a\n", 8);
} // namespace

// The keys end up in saved settings: rename or remove one, and the pupils who had it read back
// without a picture. Lookups go by key, so the order does not affect what is saved.
const std::vector<Figura> &figureAlunni()
{
    // Animals, things and shapes, each unlike the others in shape and colour.
    static const std::vector<Figura> figure = {
        {"gatto", "gatto"},
        {"cane", "cane"},
        {"pesce", "pesce"},
        {"farfalla", "farfalla"},
        {"coccinella", "coccinella"},
        {"uccellino", "uccellino"},
        {"chiocciola", "chiocciola"},
        {"tartaruga", "tartaruga"},
        {"sole", "sole"},
        {"luna", "luna"},
        {"stella", "stella"},
        {"nuvola", "nuvola"},
        {"arcobaleno", "arcobaleno"},
        {"fulmine", "fulmine"},
        {"goccia", "goccia"},
        {"fiore", "fiore"},
        {"albero", "albero"},
        {"fungo", "fungo"},
        {"mela", "mela"},
        {"pera", "pera"},
        {"ciliegie", "ciliegie"},
        {"gelato", "gelato"},
        {"casa", "casa"},
        {"automobile", "automobile"},
        {"trenino", "trenino"},
        {"barca", "barca"},
        {"razzo", "razzo"},
        {"palla", "palla"},
        {"ombrello", "ombrello"},
        {"cappello", "cappello"},
        {"chiave", "chiave"},
        {"campana", "campana"},
        {"matita", "matita"},
        {"libro", "libro"},
        {"cuore", "cuore"},
        {"cerchio", "cerchio"},
        {"triangolo", "triangolo"},
        {"quadrato", "quadrato"},
    };
    return figure;
}

// The match is exact, case included; the pointer stays valid while the program runs, as it points
// into the static table.
const Figura *figuraDi(const QString &chiave)
{
    for (const Figura &f : figureAlunni())
        if (chiave == QLatin1String(f.chiave))
            return &f;
    return nullptr;
}

QString ImmagineAlunno::testo() const
{
    if (!png.isEmpty())
        return QLatin1String(kPrefissoPng) + QString::fromLatin1(png.toBase64());
    return figura;
}

ImmagineAlunno ImmagineAlunno::daTesto(const QString &testo)
{
    ImmagineAlunno immagine;
    const QString t = testo.trimmed();
    if (t.startsWith(QLatin1String(kPrefissoPng))) {
        // sizeof counts the closing null, so less 1 it is 4, the length of "png:".
        const QByteArray codificati = t.mid(int(sizeof kPrefissoPng) - 1).toLatin1();
        const QByteArray::FromBase64Result letti =
            QByteArray::fromBase64Encoding(codificati, QByteArray::AbortOnBase64DecodingErrors);
        // Beyond clean base64, only the signature and the size are checked: 262144 bytes pass, one
        // more gives an empty picture.
        if (letti && letti.decoded.startsWith(kFirmaPng) && letti.decoded.size() <= kMassimiByte)
            immagine.png = letti.decoded;
    } else if (const Figura *f = figuraDi(t)) {
        immagine.figura = QLatin1String(f->chiave);
    }
    return immagine;
}

QString ImmagineAlunno::nome() const
{
    if (!png.isEmpty())
        return {};
    const Figura *f = figuraDi(figura);
    return f ? QString::fromUtf8(f->nome) : QString();
}

/*
 * Cuts a text into words and numbers in one left-to-right pass and judges the pieces. `dividi`
 * reads the text as written, so its offsets fit the caller's string; `normale` swaps one character
 * for one and keeps the length. `numeroValido` tests a number's shape, going through `normale`
 * and, for a number behind an elided word, `elisione`. Nothing is kept between calls but two
 * constant tables, built on first use.
 */
#include "paroleitaliane.h"

#include <QRegularExpression>
#include <QSet>

namespace ParoleItaliane {

namespace {
bool apostrofo(QChar c) { return c == u'\'' || c == QChar(0x2019); }
bool lettera(QChar c) { return c.isLetter() || c.isMark(); }
bool cifra(QChar c) { return c.isDigit(); }
// Marks that belong to a number written after its digits: ordinals and the percent.
bool segnoNumero(QChar c)
{
    return c == u'%' || c == QChar(0xB0) || c == QChar(0xBA) || c == QChar(0xAA);
}
bool separatoreNumero(QChar c) { return c == u'.' || c == u',' || c == u':' || c == u'/'; }
} // namespace

QList<Parola> dividi(const QString &testo)
{
    QList<Parola> parole;
    const int n = int(testo.size());
    int i = 0;
    while (i < n) {
        const QChar c = testo.at(i);
        // The apostrophe of "'80" opens a number only with two digits after it and no letter
        // before it; otherwise it is skipped like other punctuation.
        const bool decennio = apostrofo(c) && i + 2 < n && cifra(testo.at(i + 1)) &&
                              cifra(testo.at(i + 2)) && (i == 0 || !lettera(testo.at(i - 1)));
        if (!lettera(c) && !cifra(c) && !decennio) {
            ++i;
            continue;
        }
        const int inizio = i;
        bool numero = decennio;
        if (decennio)
            ++i;
        // The first character met here is a letter or a digit, so `i` is past `inizio` before a
        // branch below reads `i - 1`.
        while (i < n) {
            const QChar d = testo.at(i);
            if (lettera(d) || cifra(d)) {
                // One digit makes the whole token a number: "nell'8" comes out as a single number,
                // 6 characters long.
                numero = numero || cifra(d);
                ++i;
                continue;
            }
            const bool seguito = i + 1 < n && (lettera(testo.at(i + 1)) || cifra(testo.at(i + 1)));
            // An apostrophe after letters stays in the word: inside it ("dell'acqua") or at its
            // end ("po'", and the misspelt "perche'").
            if (apostrofo(d) && lettera(testo.at(i - 1))) {
                ++i;
                if (!seguito)
                    break;
                continue;
            }
            // A dot, comma, colon or slash between digits belongs to the number.
            if (separatoreNumero(d) && cifra(testo.at(i - 1)) && i + 1 < n &&
                cifra(testo.at(i + 1))) {
                ++i;
                continue;
            }
            // The sign closes the token, so "10%" is 3 long. A full stop ending a sentence is left
            // out: "8.30." gives "8.30".
            if (segnoNumero(d) && cifra(testo.at(i - 1))) {
                numero = true;
                ++i;
            }
            break;
        }
        parole.append({inizio, i - inizio, numero});
    }
    return parole;
}

QString normale(const QString &parola)
{
    QString p = parola;
    p.replace(QChar(0x2019), u'\'');
    return p;
}

bool numeroValido(const QString &numero)
{
    static const QRegularExpression forme(
        QStringLiteral("^(?:"
                       "\\d+"                             // 12, 2024
                       "|\\d{1,3}(?:\\.\\d{3})+"          // 1.000, 25.000.000
                       "|\\d+,\\d+"                       // 12,5
                       "|\\d{1,3}(?:\\.\\d{3})*,\\d+"     // 1.250,75
                       "|\\d+[\\x{B0}\\x{BA}\\x{AA}]"     // 3°, 2ª
                       "|\\d+(?:,\\d+)?%"                 // 10%, 2,5%
                       "|\\d{1,2}[.:]\\d{2}"              // 8.30, 8:30
                       "|\\d{1,2}/\\d{1,2}(?:/\\d{2,4})?" // 25/12, 25/12/2024
                       "|'\\d{2}"                         // '80
                       ")$"));
    const QString n = normale(numero);
    if (forme.match(n).hasMatch())
        return true;
    // An elision before a number: "nell'8", "dell'11".
    const int a = int(n.lastIndexOf(u'\''));
    // For "Nell'8" `a` is 4: "nell'" is looked up in small letters and "8" is matched alone. `a >
    // 0` keeps out a leading apostrophe, which has no word before it.
    return a > 0 && elisione(n.left(a + 1).toLower()) && forme.match(n.mid(a + 1)).hasMatch();
}

// The match is exact: a capital or a typographic apostrophe gives false, so the caller converts
// both first.
bool elisione(const QString &prefisso)
{
    static const QSet<QString> elisioni = [] {
        QSet<QString> s;
        for (const char *e :
             {"l'",     "un'",    "dell'",  "all'",  "dall'",   "nell'",    "sull'",    "coll'",
              "pell'",  "d'",     "c'",     "s'",    "m'",      "t'",       "v'",       "n'",
              "quest'", "quell'", "bell'",  "sant'", "buon'",   "tutt'",    "anch'",    "com'",
              "dov'",   "cos'",   "mezz'",  "senz'", "ch'",     "gl'",      "begl'",    "degl'",
              "agl'",   "dagl'",  "negl'",  "sugl'", "nessun'", "qualcun'", "ciascun'", "alcun'",
              "ognun'", "grand'", "quand'", "nient'"})
            s.insert(QString::fromLatin1(e));
        return s;
    }();
    return elisioni.contains(prefisso);
}

bool maiuscola(const QString &parola)
{
    // Leading apostrophes and digits are passed over, and only the first letter counts: "l'Aquila"
    // gives false, as does a token without letters.
    for (const QChar c : parola)
        if (c.isLetter())
            return c.isUpper();
    return false;
}

} // namespace ParoleItaliane

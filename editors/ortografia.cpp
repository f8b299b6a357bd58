/*
 * Checks Italian words against Hunspell and a word list kept by the school, and adds new words to
 * that list. Text is cut into words by ParoleItaliane, and each word is normalised before being
 * looked up; answers from Hunspell are cached. The school's words are held twice: inside Hunspell,
 * where whole words are found, and in m_paroleScuola, which serves words that follow an elision.
 * Without the Italian dictionary m_hunspell stays null and the public checks report no errors.
 */
#include "ortografia.h"

#include "lists/scritturafile.h"
#include "lists/testo.h"
#include "paroleitaliane.h"

#include <QDir>
#include <QFile>
#include <hunspell/hunspell.hxx>

namespace {
QString nomeDizionario() { return QStringLiteral("it_IT"); }
} // namespace

Ortografia::Ortografia(const QString &cartellaDizionari, QString dizionarioScuola, QObject *parent)
    : QObject(parent), m_dizionarioScuola(std::move(dizionarioScuola))
{
    const QDir cartella(cartellaDizionari);
    const QString aff = cartella.filePath(nomeDizionario() + QStringLiteral(".aff"));
    const QString dic = cartella.filePath(nomeDizionario() + QStringLiteral(".dic"));
    // Hunspell reads what it can and stays silent about a file that is missing: looked at first.
    if (!QFile::exists(aff) || !QFile::exists(dic))
        return;
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                            QFile::encodeName(dic).constData());
    // The encoding must be known before the school's words are added below, because they are
    // converted with it. This local variable hides the method of the same name, hence the this->
    // in the loop.
    const QString codifica = QString::fromLatin1(m_hunspell->get_dict_encoding().c_str());
    m_utf8 = codifica.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    m_paroleScuola = leggiDizionarioScuola(m_dizionarioScuola);
    for (const QString &p : std::as_const(m_paroleScuola))
        m_hunspell->add(this->codifica(p));
}

Ortografia::~Ortografia() = default;

std::string Ortografia::codifica(const QString &parola) const
{
    // The dictionaries Debian ships for Italian are UTF-8; an older one is Latin-1.
    return m_utf8 ? parola.toStdString() : parola.toLatin1().toStdString();
}

QString Ortografia::decodifica(const std::string &parola) const
{
    return m_utf8 ? QString::fromStdString(parola)
                  : QString::fromLatin1(parola.data(), qsizetype(parola.size()));
}

QStringList Ortografia::leggiDizionarioScuola(const QString &percorso)
{
    QStringList parole;
    const std::optional<QByteArray> byte = Testo::leggiFile(percorso);
    if (!byte)
        return parole;
    // Trimming also removes the carriage return of files with Windows line ends. Blank lines and
    // repeated words are dropped, and the order of first appearance is kept.
    for (const QString &riga : QString::fromUtf8(*byte).split(u'\n')) {
        const QString p = riga.trimmed();
        if (!p.isEmpty() && !parole.contains(p))
            parole.append(p);
    }
    return parole;
}

bool Ortografia::cercaHunspell(const QString &parola) const
{
    // Refusals are cached as well as matches, so the cache must be cleared whenever words are
    // added. The caller has to make sure that m_hunspell is not null.
    const auto trovata = m_cache.constFind(parola);
    if (trovata != m_cache.constEnd())
        return *trovata;
    const bool ok = m_hunspell->spell(codifica(parola));
    m_cache.insert(parola, ok);
    return ok;
}

bool Ortografia::conosce(const QString &parola) const
{
    return m_hunspell && cercaHunspell(parola);
}

bool Ortografia::corretta(const QString &grezza) const
{
    if (!m_hunspell)
        return true;
    // A word with any digit in it is judged only by the rules for numbers; the dictionary is not
    // asked.
    const QString parola = ParoleItaliane::normale(grezza);
    for (const QChar c : parola)
        if (c.isDigit())
            return ParoleItaliane::numeroValido(parola);
    if (conosce(parola))
        return true;
    // The dictionary knows its elisions ("l'albero", "dell'acqua") and refuses the wrong ones
    // ("un'albero", "qual'è"); what it cannot know is a word of the school's after one.
    const int a = elisioneIniziale(parola);
    return a > 0 && diScuola(parola.mid(a));
}

int Ortografia::elisioneIniziale(const QString &parola) const
{
    // For "dell'acqua" the apostrophe is at 4, so the result is 5 and the prefix tested is
    // "dell'". An apostrophe at the very start or end, as in "po'", has no word after it and gives
    // 0. The prefix is lowered for the elision table, so a capital at the start of a sentence does
    // not matter.
    const int a = int(parola.indexOf(u'\''));
    if (a <= 0 || a == parola.size() - 1)
        return 0;
    const QString prefisso = parola.left(a + 1);
    return ParoleItaliane::elisione(prefisso.toLower()) || conosce(prefisso) ? a + 1 : 0;
}

bool Ortografia::diScuola(const QString &parola) const
{
    // A school word beginning with a lower-case letter matches in any case, while one beginning
    // with a capital, such as a surname, must match exactly. Reading p.at(0) relies on the list
    // holding no empty words, which both the reader and aggiungi ensure.
    for (const QString &p : m_paroleScuola)
        if (p == parola || (p.at(0).isLower() && p.compare(parola, Qt::CaseInsensitive) == 0))
            return true;
    return false;
}

QList<Ortografia::Sconosciuta> Ortografia::sconosciute(const QString &testo,
                                                       const QSet<QString> &ignorate) const
{
    QList<Sconosciuta> esito;
    if (!m_hunspell)
        return esito;
    for (const ParoleItaliane::Parola &p : ParoleItaliane::dividi(testo)) {
        const QString parola = testo.mid(p.inizio, p.lunghezza);
        if (ignorate.contains(ParoleItaliane::normale(parola)) || corretta(parola))
            continue;
        Sconosciuta s{p.inizio, p.lunghezza, parola, p.numero};
        // "l'alberro": the elided word is right, only the word after it is wrong.
        const int a = p.numero ? 0 : elisioneIniziale(ParoleItaliane::normale(parola));
        // If "l'alberro" starts at 10 with length 9, a is 2 and the entry becomes "alberro" at 12
        // with length 7. When the part after the apostrophe is right, as in "un'albero", the
        // elision itself is wrong and the whole word stays reported. The offset comes from the
        // normalised word but is applied to the original, so normalising must not shift the
        // apostrophe.
        if (a > 0 && !corretta(parola.mid(a))) {
            s.inizio += a;
            s.lunghezza -= a;
            s.parola = parola.mid(a);
        }
        // Checked a second time because the word may have been narrowed: the teacher may have
        // ignored "alberro" alone, without its article.
        if (ignorate.contains(ParoleItaliane::normale(s.parola)))
            continue;
        esito.append(s);
    }
    return esito;
}

QStringList Ortografia::suggerimenti(const QString &parola) const
{
    QStringList esito;
    if (!m_hunspell)
        return esito;
    // Hunspell's order is kept, and a proposal that appears again is skipped without using up one
    // of the places.
    for (const std::string &s : m_hunspell->suggest(codifica(ParoleItaliane::normale(parola)))) {
        const QString proposta = decodifica(s);
        if (!esito.contains(proposta))
            esito.append(proposta);
        if (esito.size() == kMassimoSuggerimenti)
            break;
    }
    return esito;
}

bool Ortografia::aggiungi(const QString &grezza, int *errore)
{
    // A line break inside the word would split it into two entries of the file, which holds one
    // word a line. This refusal leaves errore untouched.
    const QString parola = ParoleItaliane::normale(grezza).trimmed();
    if (parola.isEmpty() || parola.contains(u'\n') || parola.contains(u'\r'))
        return false;
    // Read again: a colleague on another account may have added words since.
    QStringList parole = leggiDizionarioScuola(m_dizionarioScuola);
    if (!parole.contains(parola)) {
        parole.append(parola);
        QByteArray byte;
        for (const QString &p : std::as_const(parole))
            byte += p.toUtf8() + '\n';
        if (!Testo::scriviFileCondiviso(m_dizionarioScuola, byte, errore))
            return false;
    }
    // Must run before m_paroleScuola is replaced: the old list tells which words Hunspell already
    // has. Words added to the file by others are picked up here too, even if the requested word
    // was already present.
    for (const QString &p : std::as_const(parole))
        if (!m_paroleScuola.contains(p) && m_hunspell)
            m_hunspell->add(codifica(p));
    m_paroleScuola = parole;
    m_cache.clear();
    // Sent last, so that whoever checks the text again in response finds the new words and an
    // empty cache.
    Q_EMIT dizionarioCambiato();
    return true;
}

/*
 * Reads the rows of a sentence list and gathers findings, each tied to a sentence, a box and a
 * stretch of text where it has one. controlla() first judges the list as a whole, then passes each
 * row to controllaFrase(), which runs the spelling, box and form checks and those of the list's
 * type, and last looks for repeated sentences. forma() leaves a "." in parola as a private signal
 * to controlla(), which removes it before returning. paroleDivise() serves both the spelling and
 * the box check, so that a word cut in two is told once.
 */
#include "controllolista.h"

#include "lists/caricalista.h"
#include "lists/domande.h"
#include "lists/scrittorelista.h"
#include "lists/testo.h"
#include "modelloeditor.h"
#include "ortografia.h"
#include "paroleitaliane.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
// Two texts compared as the sentence they say: case, punctuation and blanks apart.
QString perConfronto(const QString &testo)
{
    // Marks become blanks instead of vanishing, so the words they part stay apart: "L'asino,
    // raglia!" gives "l asino raglia". Accents are kept, so "e" and "è" still differ.
    QString s;
    s.reserve(testo.size());
    for (const QChar c : testo)
        s += c.isPunct() || c.isSymbol() ? u' ' : c.toLower();
    return s.simplified();
}

// The apostrophe is here because it also serves as a closing single quote; a sentence ending in
// "po'" is therefore judged by its "o".
bool chiusura(QChar c)
{
    return c == u'"' || c == u')' || c == u']' || c == QChar(0xBB) || c == QChar(0x201D) ||
           c == QChar(0x2019) || c == u'\'';
}

// The single ellipsis character ends a sentence too, as three separate full stops do through the
// last of them.
bool fineFrase(QChar c) { return c == u'.' || c == u'!' || c == u'?' || c == QChar(0x2026); }

// The last character that is not a closing quote or bracket; -1 when there is none.
int ultimoSegno(const QString &testo)
{
    int i = int(testo.size()) - 1;
    // In «Dice: "Vieni!"» without the outer quotes the last sign is the "!" at 12, not the quote
    // at 13. Trailing blanks are passed over as well.
    while (i >= 0 && (chiusura(testo.at(i)) || testo.at(i).isSpace()))
        --i;
    return i;
}

// A digit counts as the start, so that forma() asks no capital of a sentence such as "3 gatti
// dormono".
int primaLettera(const QString &testo)
{
    for (int i = 0; i < testo.size(); ++i)
        if (testo.at(i).isLetterOrNumber())
            return i;
    return -1;
}

// The blank-separated words of a word-order sentence, with where each starts.
QList<QPair<int, QString>> paroleOrdine(const QString &frase)
{
    QList<QPair<int, QString>> parole;
    int inizio = -1;
    // One step past the end, where the end acts as a blank and closes the last word. "Il  cane"
    // gives "Il" at 0 and "cane" at 4; punctuation stays attached to its word.
    for (int i = 0; i <= frase.size(); ++i) {
        const bool spazio = i == frase.size() || frase.at(i) == u' ' || frase.at(i) == u'\t';
        if (!spazio && inizio < 0)
            inizio = i;
        if (spazio && inizio >= 0) {
            parole.append({inizio, frase.mid(inizio, i - inizio)});
            inizio = -1;
        }
    }
    return parole;
}
// A finding on one stretch of one box of a sentence.
Rilievo rilievoIn(Rilievo::Tipo tipo, int frase, int campo, int inizio, int lunghezza,
                  const QString &motivo)
{
    Rilievo r;
    r.frase = frase;
    r.campo = campo;
    r.inizio = inizio;
    r.lunghezza = lunghezza;
    r.tipo = tipo;
    r.motivo = motivo;
    return r;
}

} // namespace

// Finds words cut between two neighbouring filled boxes, such as "Il gat" and "to dorme" when the
// dictionary knows "gatto" but neither half. It reads campi with at(), so the row must already
// have been filled up to the type's number of boxes, as controllaFrase() does.
QList<ControlloLista::Divisa> ControlloLista::paroleDivise(const QStringList &campi) const
{
    QList<Divisa> divise;
    if (!m_ortografia || m_tipo == TipoLista::FrasiDaOrdinare)
        return divise;
    QList<int> pieni;
    // Empty boxes are left out, so the two halves are also found on either side of an empty
    // central box.
    for (int c = 0; c < campiFrase(); ++c)
        if (!campi.at(c).trimmed().isEmpty())
            pieni.append(c);
    for (int k = 0; k + 1 < pieni.size(); ++k) {
        const int a = pieni.at(k), b = pieni.at(k + 1);
        const QList<ParoleItaliane::Parola> pa = ParoleItaliane::dividi(campi.at(a));
        const QList<ParoleItaliane::Parola> pb = ParoleItaliane::dividi(campi.at(b));
        // A number at the join is never half of a word.
        if (pa.isEmpty() || pb.isEmpty() || pa.last().numero || pb.first().numero)
            continue;
        const QString fine = campi.at(a).mid(pa.last().inizio, pa.last().lunghezza);
        const QString inizio = campi.at(b).mid(pb.first().inizio, pb.first().lunghezza);
        // Neither half is a word, the two together are.
        if (!m_ortografia->corretta(fine) && !m_ortografia->corretta(inizio) &&
            m_ortografia->corretta(fine + inizio))
            divise.append(
                {a, pa.last().inizio, b, pb.first().inizio, pb.first().lunghezza, fine + inizio});
    }
    return divise;
}

// A spelling without its dictionary is kept as null, so the checks below need to test the pointer
// only. Otherwise every word could look unknown.
ControlloLista::ControlloLista(TipoLista tipo, const Ortografia *ortografia)
    : m_tipo(tipo), m_ortografia(ortografia && ortografia->disponibile() ? ortografia : nullptr)
{}

int ControlloLista::campiFrase() const
{
    // The third box of Espansioni holds the question, which is checked on its own and is not part
    // of the sentence. For the other types all the boxes make up the sentence.
    return m_tipo == TipoLista::Espansioni ? 2 : descrizioneLista(m_tipo).campi;
}

// Joins the filled boxes with single blanks, so an empty box in the middle leaves no double blank.
// Unlike the checks on one row, it accepts a row shorter than its type asks.
QString ControlloLista::frase(TipoLista tipo, const QStringList &campi)
{
    const int quanti = tipo == TipoLista::Espansioni ? 2 : descrizioneLista(tipo).campi;
    QStringList parti;
    for (int i = 0; i < quanti && i < campi.size(); ++i)
        if (!campi.at(i).trimmed().isEmpty())
            parti.append(campi.at(i).trimmed());
    return parti.join(u' ');
}

QString ControlloLista::nomeCampo(int campo) const
{
    // Lower case, to stand inside a message; campiFrase() raises the first letter where the name
    // opens one.
    switch (m_tipo) {
    case TipoLista::FrasiDaOrdinare:
        return QStringLiteral("la frase");
    case TipoLista::SoggettoPredicato:
        return campo == 0 ? QStringLiteral("il soggetto") : QStringLiteral("il predicato");
    case TipoLista::Soggetto:
    case TipoLista::Predicato:
        return campo == 0   ? QStringLiteral("la prima casella")
               : campo == 1 ? QStringLiteral("la casella centrale")
                            : QStringLiteral("l'ultima casella");
    case TipoLista::Componi:
        return campo == 0   ? QStringLiteral("il soggetto")
               : campo == 1 ? QStringLiteral("il predicato")
                            : QStringLiteral("l'espansione");
    case TipoLista::Espansioni:
        return campo == 0 ? QStringLiteral("la frase minima") : QStringLiteral("l'espansione");
    }
    return {};
}

QList<Rilievo> ControlloLista::controlla(const QList<QStringList> &righe) const
{
    QList<Rilievo> esito;
    // The rows given may already have been cut at the limit, so the count known from the file wins
    // when larger. With 500 rows kept of 520, the note speaks of 520 sentences and 20 left out.
    const int nelFile = std::max(m_frasiNelFile, int(righe.size()));
    if (nelFile > kMassimoFrasi) {
        Rilievo r;
        r.tipo = Rilievo::Tipo::Limite;
        r.motivo = QStringLiteral("Il file contiene %1 frasi: una lista ne tiene al massimo 500, "
                                  "le altre %2 non sono state caricate.")
                       .arg(nelFile)
                       .arg(nelFile - kMassimoFrasi);
        esito.append(r);
    }
    // Rows beyond the limit get no findings of their own: the note above already tells of them.
    const int quante = std::min(int(righe.size()), kMassimoFrasi);

    // The last mark: a list written without any is the list's way, said once for the list.
    int senzaSegno = 0, conTesto = 0;
    for (int i = 0; i < quante; ++i) {
        const QString f = frase(m_tipo, righe.at(i));
        // Empty rows count neither as sentences nor as sentences without a mark, or one of them
        // could hide or cause the note for the list.
        if (f.isEmpty())
            continue;
        ++conTesto;
        const int u = ultimoSegno(f);
        if (u < 0 || !fineFrase(f.at(u)))
            ++senzaSegno;
    }
    // With a single sentence there is no habit to speak of, so it keeps its own finding.
    const bool nessunSegno = conTesto > 1 && senzaSegno == conTesto;
    if (nessunSegno) {
        Rilievo r;
        r.tipo = Rilievo::Tipo::Forma;
        r.motivo = QStringLiteral("Nessuna frase della lista finisce con un punto, un punto "
                                  "interrogativo o un punto esclamativo.");
        esito.append(r);
    }

    QHash<QString, int> viste; // each sentence as compared, with the first row that has it
    for (int i = 0; i < quante; ++i) {
        const int numero = i + 1;
        QList<Rilievo> della;
        controllaFrase(numero, righe.at(i), della);
        // The list's note has said it already: the findings forma() marked with "." are dropped,
        // or every sentence would repeat it.
        if (nessunSegno)
            della.erase(std::remove_if(della.begin(), della.end(),
                                       [](const Rilievo &r) { return r.parola == u'.'; }),
                        della.end());
        // In a list with some end marks the findings stay, but the mark goes: outside this method
        // parola must hold a word.
        for (Rilievo &r : della)
            if (r.parola == u'.')
                r.parola.clear();
        esito += della;

        const QString chiave = perConfronto(frase(m_tipo, righe.at(i)));
        // Empty rows, and rows of punctuation alone, have no words to compare and would all look
        // like copies of one another.
        if (chiave.isEmpty())
            continue;
        const auto prima = viste.constFind(chiave);
        if (prima == viste.constEnd()) {
            // Only the first row with a sentence is remembered: if rows 2, 5 and 9 are the same,
            // both 5 and 9 point to 2.
            viste.insert(chiave, numero);
            continue;
        }
        Rilievo r;
        r.frase = numero;
        r.tipo = Rilievo::Tipo::Doppione;
        r.motivo = QStringLiteral("è la stessa frase della frase %1.").arg(*prima);
        esito.append(r);
    }
    return esito;
}

void ControlloLista::controllaFrase(int numero, const QStringList &grezzi,
                                    QList<Rilievo> &esito) const
{
    QStringList campi;
    // value() gives an empty text for a box the row lacks, and boxes in excess are dropped. The
    // checks called from here index campi with at() and rely on this length.
    for (int i = 0; i < descrizioneLista(m_tipo).campi; ++i)
        campi.append(grezzi.value(i));
    ortografia(numero, campi, esito);

    if (m_tipo == TipoLista::FrasiDaOrdinare) {
        const QList<QPair<int, QString>> parole = paroleOrdine(campi.at(0));
        // With a limit of 12, a sentence of 14 words loses those at indexes 12 and 13; the stretch
        // runs from the start of the thirteenth word to the end of the box.
        if (parole.size() > kMassimoParole) {
            QStringList perse;
            for (int k = kMassimoParole; k < parole.size(); ++k)
                perse.append(parole.at(k).second);
            Rilievo r;
            r.frase = numero;
            r.campo = 0;
            r.inizio = parole.at(kMassimoParole).first;
            r.lunghezza = int(campi.at(0).size()) - r.inizio;
            r.tipo = Rilievo::Tipo::Parole;
            r.motivo = QStringLiteral("ha %1 parole: l'esercizio ne usa solo 12, e la frase "
                                      "rimessa insieme perde «%2».")
                           .arg(parole.size())
                           .arg(perse.join(u' '));
            esito.append(r);
        }
    }

    campiFrase(numero, campi, esito);
    forma(numero, campi, esito);

    if (m_tipo == TipoLista::Espansioni) {
        const QString domanda = campi.at(2).trimmed();
        const auto domande = CaricaDomande();
        // Past the blanks at the ends the question must match exactly, capitals and question mark
        // included.
        if (std::find(domande.begin(), domande.end(), domanda) == domande.end()) {
            Rilievo r;
            r.frase = numero;
            r.campo = 2;
            r.lunghezza = int(campi.at(2).size());
            r.tipo = Rilievo::Tipo::Domanda;
            r.motivo = domanda.isEmpty()
                           ? QStringLiteral("manca la domanda a cui risponde l'espansione.")
                           : QStringLiteral("«%1» non è una delle tredici domande.").arg(domanda);
            esito.append(r);
        }
    }

    // The question's box is included here, since these limits concern what is written in a box and
    // not the sentence.
    for (int c = 0; c < campi.size(); ++c) {
        const QString campo = campi.at(c).trimmed();
        Rilievo r;
        r.frase = numero;
        r.campo = c;
        r.lunghezza = int(campi.at(c).size());
        r.tipo = Rilievo::Tipo::Limite;
        // Checked without the blanks at the ends, though the finding covers the whole box.
        // campoRileggibile() is asked only of text that can be encoded, so a box gets at most one
        // of the two findings.
        const Testo::Codificato codificato = Testo::codifica(campo);
        if (!codificato.ok()) {
            r.motivo = ModelloEditor::messaggioCaratteri(codificato.nonCodificabili);
            esito.append(r);
        } else if (!campoRileggibile(campo)) {
            r.motivo = ModelloEditor::messaggioVirgolette();
            esito.append(r);
        }
    }
}

void ControlloLista::ortografia(int numero, const QStringList &campi, QList<Rilievo> &esito) const
{
    if (!m_ortografia)
        return;
    bool primaParola = true; // the first word of the sentence has its capital from the start
    // A word cut between two boxes is told as such, not as two unknown halves.
    QList<QPair<int, int>> meta;
    // Each cut gives two pairs of box and start, one for each half, which the loop below skips;
    // campiFrase() reports the whole word.
    for (const Divisa &d : paroleDivise(campi))
        meta << qMakePair(d.primo, d.inizioPrimo) << qMakePair(d.secondo, d.inizioSecondo);
    for (int c = 0; c < campiFrase(); ++c) {
        const QString &campo = campi.at(c);
        const QList<ParoleItaliane::Parola> parole = ParoleItaliane::dividi(campo);
        const int primaInizio = parole.isEmpty() ? -1 : parole.first().inizio;
        for (const Ortografia::Sconosciuta &s : m_ortografia->sconosciute(campo, m_ignorate)) {
            if (meta.contains(qMakePair(c, s.inizio)))
                continue;
            // A capital on the sentence's first word does not show a name, so there the message
            // says "una parola"; the same unknown word with a capital further on is called "un
            // nome".
            const bool inizio = primaParola && s.inizio == primaInizio;
            Rilievo r;
            r.frase = numero;
            r.campo = c;
            r.inizio = s.inizio;
            r.lunghezza = s.lunghezza;
            r.tipo = Rilievo::Tipo::Ortografia;
            r.parola = s.parola;
            if (s.numero)
                r.motivo = QStringLiteral("«%1»: un numero scritto in un modo che l'italiano non "
                                          "usa.")
                               .arg(s.parola);
            else if (!inizio && ParoleItaliane::maiuscola(s.parola))
                r.motivo =
                    QStringLiteral("«%1»: un nome che il dizionario non conosce.").arg(s.parola);
            else
                r.motivo =
                    QStringLiteral("«%1»: una parola che il dizionario non conosce.").arg(s.parola);
            esito.append(r);
        }
        // A box without words does not use up the start of the sentence: the first box with words
        // has it.
        if (!parole.isEmpty())
            primaParola = false;
    }
}

void ControlloLista::forma(int numero, const QStringList &campi, QList<Rilievo> &esito) const
{
    // The sentence begins in the first filled box and ends in the last, whichever they are; a row
    // with none has no form to judge.
    int primo = -1, ultimo = -1;
    for (int c = 0; c < campiFrase(); ++c)
        if (!campi.at(c).trimmed().isEmpty()) {
            if (primo < 0)
                primo = c;
            ultimo = c;
        }
    if (primo < 0)
        return;
    auto rilievo = [&](int campo, int inizio, int lunghezza, const QString &motivo) {
        return rilievoIn(Rilievo::Tipo::Forma, numero, campo, inizio, lunghezza, motivo);
    };

    const QString &inizio = campi.at(primo);
    // Opening quotes and brackets are passed over: in "(il cane" the stretch is the "i" at 1.
    const int p = primaLettera(inizio);
    if (p >= 0 && inizio.at(p).isLetter() && inizio.at(p).isLower())
        esito.append(
            rilievo(primo, p, 1, QStringLiteral("non comincia con la lettera maiuscola.")));

    const QString &fine = campi.at(ultimo);
    const int u = ultimoSegno(fine);
    if (u < 0 || !fineFrase(fine.at(u))) {
        // When the box holds nothing but closing signs there is no character to point at, and the
        // stretch is empty at 0.
        Rilievo r = rilievo(ultimo, std::max(u, 0), u < 0 ? 0 : 1,
                            QStringLiteral("non finisce con un punto, un punto interrogativo o un "
                                           "punto esclamativo."));
        // Marked, so that a list written without any mark can leave it to the list's own note.
        r.parola = QStringLiteral(".");
        esito.append(r);
    }

    // Static, so the two patterns are not built again for each sentence.
    static const QRegularExpression doppi(QStringLiteral("  +"));
    static const QRegularExpression primaDelSegno(QStringLiteral(" +[.,;:!?]"));
    for (int c = 0; c < campiFrase(); ++c) {
        const QString &campo = campi.at(c);
        auto trovati = doppi.globalMatch(campo);
        while (trovati.hasNext()) {
            const auto m = trovati.next();
            esito.append(rilievo(c, int(m.capturedStart()), int(m.capturedLength()),
                                 QStringLiteral("due spazi di seguito.")));
        }
        // Separate from the search above, so one place can give both findings: "Ciao  !" has two
        // blanks at 4, length 2, and a blank before the mark at 4, length 3.
        auto segni = primaDelSegno.globalMatch(campo);
        while (segni.hasNext()) {
            const auto m = segni.next();
            esito.append(rilievo(
                c, int(m.capturedStart()), int(m.capturedLength()),
                QStringLiteral("uno spazio prima di «%1».").arg(campo.at(m.capturedEnd() - 1))));
        }
    }
}

void ControlloLista::campiFrase(int numero, const QStringList &campi, QList<Rilievo> &esito) const
{
    // One box only: nothing to repeat, to cut or to stop halfway.
    if (m_tipo == TipoLista::FrasiDaOrdinare)
        return;
    QList<int> pieni;
    for (int c = 0; c < campiFrase(); ++c)
        if (!campi.at(c).trimmed().isEmpty())
            pieni.append(c);
    auto rilievo = [&](int campo, int inizio, int lunghezza, const QString &motivo) {
        esito.append(rilievoIn(Rilievo::Tipo::Campi, numero, campo, inizio, lunghezza, motivo));
    };
    auto maiuscolo = [](const QString &s) { return s.left(1).toUpper() + s.mid(1); };

    for (int a = 0; a < pieni.size(); ++a)
        for (int b = a + 1; b < pieni.size(); ++b)
            if (perConfronto(campi.at(pieni.at(a))) == perConfronto(campi.at(pieni.at(b)))) {
                rilievo(pieni.at(b), 0, int(campi.at(pieni.at(b)).size()),
                        QStringLiteral("%1 ripete %2.")
                            .arg(maiuscolo(nomeCampo(pieni.at(b))), nomeCampo(pieni.at(a))));
                // Each box is compared with the later ones up to its first copy. Three equal boxes
                // give two findings, the second repeating the first and the third the second;
                // without the break the third would be told twice.
                break;
            }
    if (m_tipo == TipoLista::Espansioni && pieni.size() == 2) {
        // The blanks around both texts make the search work on whole words: "in giardino" is found
        // in "il cane dorme in giardino", but "giardi" is not. Equal texts are left out because
        // the comparison above has already told them.
        const QString minima = u' ' + perConfronto(campi.at(0)) + u' ';
        const QString espansione = perConfronto(campi.at(1));
        if (minima != u' ' + espansione + u' ' && minima.contains(u' ' + espansione + u' '))
            rilievo(1, 0, int(campi.at(1).size()),
                    QStringLiteral("l'espansione è già nella frase minima."));
    }

    // The last filled box is left out, since its mark closes the whole sentence. Espansioni is
    // exempt: its first box is a sentence that can stand alone, with its own full stop.
    for (int k = 0; k + 1 < pieni.size(); ++k) {
        const int c = pieni.at(k);
        const QString &campo = campi.at(c);
        const int u = ultimoSegno(campo);
        if (u >= 0 && fineFrase(campo.at(u)) && m_tipo != TipoLista::Espansioni)
            rilievo(c, u, 1,
                    QStringLiteral("%1 finisce con «%2»: la frase ricomposta si fermerebbe a metà.")
                        .arg(maiuscolo(nomeCampo(c)))
                        .arg(campo.at(u)));
    }

    // The stretch is the second half only, while the message names the whole word and both boxes.
    for (const Divisa &d : paroleDivise(campi))
        rilievo(d.secondo, d.inizioSecondo, d.lunghezzaSecondo,
                QStringLiteral("la parola «%1» è divisa tra %2 e %3.")
                    .arg(d.parola, nomeCampo(d.primo), nomeCampo(d.secondo)));
}

QString ControlloLista::descrizione(const Rilievo &r)
{
    // A finding on the whole list has no sentence number to show.
    if (r.frase <= 0)
        return r.motivo;
    // The reason goes in last: it can quote the teacher's text, and a "%1" in it must not be
    // filled with the number.
    return QStringLiteral("Frase %1: %2").arg(r.frase).arg(r.motivo);
}

/*
 * Holds one list while it is edited: its rows, the browse position and whether there is something
 * unsaved. nuovo or an opening starts the list; before that the accept commands do nothing. Typed
 * input passes controlla and is stored as normalizza returns it, while rows from a file are only
 * trimmed. The model writes no file itself: the caller takes the bytes from contenuto, writes them
 * and then calls salvato. What was remembered about the opened file lets the caller warn before
 * overwriting it.
 */
#include "modelloeditor.h"

#include "lists/lettorecampi.h"
#include "lists/scrittorelista.h"
#include "lists/testo.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
// Whether two paths name one file, through links and "." or ".." steps.
bool stessoFile(const QString &a, const QString &b)
{
    // An empty path means that no file is remembered, as in a cleared m_fileTroncato, so it must
    // not match anything, not even another empty path.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    // canonicalFilePath resolves links but is empty for a missing file, so two missing files would
    // compare equal. Unless both exist, the cleaned absolute paths are compared instead.
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

// Each character once and whole (one outside the basic plane comes as two halves), quoted.
QStringList traVirgolette(const QString &caratteri)
{
    QStringList elenco;
    for (char32_t c : caratteri.toUcs4()) {
        const QString uno = u'"' + QString::fromUcs4(&c, 1) + u'"';
        if (!elenco.contains(uno))
            elenco.append(uno);
    }
    return elenco;
}
} // namespace

ModelloEditor::ModelloEditor(TipoLista tipo) : m_tipo(tipo) {}

int ModelloEditor::campi() const { return descrizioneLista(m_tipo).campi; }

// Row n is entry n - 1. The new row lies one past the last entry, so it gets as many empty strings
// as the kind has fields.
QStringList ModelloEditor::rigaMostrata() const
{
    if (m_posizione >= 1 && m_posizione <= m_righe.size())
        return m_righe.at(m_posizione - 1);
    QStringList vuota;
    for (int i = 0; i < campi(); ++i)
        vuota.append(QString());
    return vuota;
}

QString ModelloEditor::etichettaPosizione() const
{
    // The total counts the new row as well: with three stored sentences the new row reads "frase 4
    // di 4".
    return QStringLiteral("frase %1 di %2").arg(m_posizione).arg(m_rigaNuova);
}

QList<QStringList> ModelloEditor::righe() const { return m_righe; }

void ModelloEditor::nuovo()
{
    // A new list owes nothing to the file cut at 500: the save dialog asks before replacing it.
    m_fileTroncato.clear();
    m_righe.clear();
    // A value above zero is what makes avviato() true; row 1 is now the empty new row.
    m_rigaNuova = 1;
    m_massimo = 1;
    m_posizione = 1;
    m_modificato = false;
    m_salvaMostrato = false;
}

// m_massimo includes the new row, so the button appears at 6, which is five stored sentences.
void ModelloEditor::aggiornaSalva() { m_salvaMostrato = m_massimo > 5; }

void ModelloEditor::vaiA(int v)
{
    if (!avviato())
        return;
    // With three sentences the maximum is 4, so 9 becomes 4 and 0 becomes 1. Clamping in int first
    // means the cast to qint16 below cannot overflow.
    v = std::clamp(v, 1, int(m_massimo));
    // Returning here also leaves m_salvaMostrato alone, so a three-part list just opened keeps its
    // save button hidden until the position really changes.
    if (v == m_posizione)
        return; // a scroll bar does not report a value it already holds
    m_posizione = qint16(v);
    aggiornaSalva();
}

// The result has exactly campi() entries: missing ones become empty and extra ones are dropped.
// controlla relies on this when it reads fields by index. For word order " il  cane " becomes "il
// cane"; other kinds keep the double blank inside.
QStringList ModelloEditor::normalizza(const QStringList &campi) const
{
    QStringList esito;
    for (int i = 0; i < this->campi(); ++i) {
        const QString c = i < campi.size() ? campi.at(i) : QString();
        // The word-order exercise splits at every blank: a run of blanks would make empty words.
        esito.append(m_tipo == TipoLista::FrasiDaOrdinare ? c.simplified() : c.trimmed());
    }
    return esito;
}

QString ModelloEditor::controlla(const QStringList &grezzi, bool nuova) const
{
    // With 500 sentences stored m_rigaNuova is 501 and a new one is refused, while a change to an
    // existing row still passes because `nuova` is false.
    if (nuova && m_rigaNuova > kMassimoFrasi)
        return messaggioTroppeRighe();
    const QStringList c = normalizza(grezzi);
    switch (m_tipo) {
    case TipoLista::FrasiDaOrdinare: {
        if (c.at(0).isEmpty())
            return messaggioVuote();
        // normalizza has left single blanks between words only, so "il cane dorme" has two blanks
        // and counts as three words. An empty field would count as one, hence the check before.
        const int parole = int(c.at(0).count(u' ')) + 1;
        if (parole > kMassimoParole)
            return messaggioTroppeParole(parole);
        break;
    }
    case TipoLista::SoggettoPredicato:
        if (c.at(0).isEmpty() || c.at(1).isEmpty())
            return messaggioIncomplete();
        break;
    case TipoLista::Soggetto:
    case TipoLista::Predicato:
        if (c.at(1).isEmpty())
            return messaggioCentrale();
        if (c.join(QString()).isEmpty())
            return messaggioVuoteTreParti();
        break;
    // One filled box out of the three is enough here, whichever it is.
    case TipoLista::Componi:
        if (c.join(QString()).isEmpty())
            return messaggioVuoteTreParti();
        break;
    // The first and third boxes are required; the middle one may stay empty.
    case TipoLista::Espansioni:
        if (c.at(0).isEmpty() || c.at(2).isEmpty())
            return messaggioVuoteTreParti();
        break;
    }
    for (const QString &campo : c)
        if (!campoRileggibile(campo))
            return messaggioVirgolette();
    // The fields are joined because only their characters matter here, and one message can then
    // name the offending ones from all the boxes.
    const Testo::Codificato codificato = Testo::codifica(c.join(QString()));
    if (!codificato.ok())
        return messaggioCaratteri(codificato.nonCodificabili);
    return {};
}

bool ModelloEditor::inputNonAccettato(const QStringList &campi) const
{
    // Both sides are normalised because rows from a file are only trimmed. A word-order sentence
    // read with a double blank would otherwise look like a change nobody typed.
    return avviato() && normalizza(campi) != normalizza(rigaMostrata());
}

QString ModelloEditor::accettaNuova(const QStringList &campi)
{
    if (!avviato())
        return {};
    const QString errore = controlla(campi, true);
    if (!errore.isEmpty())
        return errore;
    m_righe.append(normalizza(campi));
    // After the fifth sentence the new row, the maximum and the position all become 6.
    // aggiornaSalva reads m_massimo, so it has to run after these assignments.
    m_rigaNuova = qint16(m_rigaNuova + 1);
    m_massimo = m_rigaNuova;
    m_modificato = true;
    m_posizione = m_rigaNuova;
    aggiornaSalva();
    return {};
}

QString ModelloEditor::accettaModifica(const QStringList &campi)
{
    // On the new row there is no entry to replace: m_posizione - 1 would be one past the end of
    // m_righe.
    if (!avviato() || suRigaNuova())
        return {};
    const QString errore = controlla(campi, false);
    if (!errore.isEmpty())
        return errore;
    m_righe[m_posizione - 1] = normalizza(campi);
    m_modificato = true;
    return {};
}

// Records are cut by counting campi() fields, so impostaTipo must have set the right kind before
// the call. The unsaved rows of the previous list are replaced without a question; asking is up to
// the caller.
EsitoApertura ModelloEditor::apriContenuto(const QByteArray &byte)
{
    EsitoApertura esito;
    esito.aperto = true;
    LettoreCampi lettore(Testo::decodifica(byte));
    QList<QStringList> righe;
    while (!lettore.finito()) {
        QStringList riga;
        for (int i = 0; i < campi(); ++i)
            riga.append(lettore.prossimo().trimmed());
        // A blank line (often the last one) would be an empty sentence, saved again as an empty
        // line or a lone ",": it is no sentence at all.
        if (riga.join(QString()).isEmpty())
            continue;
        // Counting goes on past the limit while rows stop being added: a file of 620 sentences
        // gives frasiNelFile 620 and tenute 500.
        ++esito.frasiNelFile;
        if (righe.size() < kMassimoFrasi)
            righe.append(riga);
    }
    esito.tenute = int(righe.size());
    m_righe = righe;
    // Bare bytes belong to no file, so what was remembered about the previous one is dropped. apri
    // fills it in again afterwards.
    m_impronta = {};
    m_fileTroncato.clear();
    m_rigaNuova = qint16(m_righe.size() + 1);
    m_massimo = m_rigaNuova;
    m_posizione = m_rigaNuova;
    m_modificato = false;
    aggiornaSalva();
    // The three-part panel shows its save button again only at the next move of the scroll bar.
    if (campi() == 3 && m_tipo != TipoLista::Espansioni)
        m_salvaMostrato = false;
    return esito;
}

EsitoApertura ModelloEditor::apri(const QString &percorso)
{
    // Taken before the read: a change in between makes a question too many, never one too few.
    const Impronta prima = impronta(percorso);
    const std::optional<QByteArray> byte = Testo::leggiFile(percorso);
    // The default result has aperto false, and the list being edited is left as it was.
    if (!byte)
        return {};
    EsitoApertura esito = apriContenuto(*byte);
    impostaNomeFile(percorso);
    // Must follow apriContenuto, which clears both the fingerprint and m_fileTroncato.
    m_impronta = prima;
    if (esito.frasiNelFile > esito.tenute) {
        m_fileTroncato = percorso;
        m_frasiNelFileTroncato = esito.frasiNelFile;
    }
    return esito;
}

ModelloEditor::Impronta ModelloEditor::impronta(const QString &percorso)
{
    const QFileInfo info(percorso);
    // Size -1 stands for a missing file, which keeps it apart from an existing empty file of size
    // 0.
    if (!info.exists())
        return {percorso, -1, {}};
    return {percorso, info.size(), info.lastModified()};
}

int ModelloEditor::frasiPerse(const QString &percorso) const
{
    // A file of 620 sentences with 500 loaded gives 120. Any other path gives 0, so saving under a
    // new name raises no warning.
    return stessoFile(percorso, m_fileTroncato) ? m_frasiNelFileTroncato - int(m_righe.size()) : 0;
}

bool ModelloEditor::cambiatoSuDisco(const QString &percorso) const
{
    // The paths are compared here because the equality of Impronta looks only at size and time;
    // the same file may be reached through a different spelling.
    if (!stessoFile(percorso, m_impronta.percorso))
        return false;
    const Impronta ora = impronta(percorso);
    // A file gone since leaves nothing to overwrite.
    return ora.dimensione >= 0 && !(ora == m_impronta);
}

QByteArray ModelloEditor::contenuto(QString *nonCodificabili) const
{
    return codificaLista(m_righe, nonCodificabili);
}

// Rows from a file never went through controlla, so they are checked here one by one, which also
// gives the number of each sentence for the message.
QString ModelloEditor::controllaCaratteri() const
{
    QList<QPair<int, QString>> frasi;
    for (int i = 0; i < m_righe.size(); ++i) {
        const Testo::Codificato c = Testo::codifica(m_righe.at(i).join(QString()));
        if (!c.ok())
            frasi.append({i + 1, c.nonCodificabili});
    }
    return frasi.isEmpty() ? QString() : messaggioCaratteriNelleFrasi(frasi);
}

QString ModelloEditor::NomeFileLista() const
{
    // The name is kept but held back while the model is set to another kind; it is offered again
    // when the kind returns.
    return m_tipoNome == m_tipo ? m_nomeFile : QString();
}

void ModelloEditor::impostaNomeFile(const QString &percorso)
{
    m_nomeFile = percorso;
    m_tipoNome = m_tipo;
}

void ModelloEditor::salvato(const QString &percorso)
{
    impostaNomeFile(percorso);
    m_modificato = false;
    // Read from disk again, so salvato must be called after the write. Called earlier, it would
    // remember the old file, and the next save would take the program's own write for someone
    // else's.
    m_impronta = impronta(percorso);
    // A save under another name keeps the warning for the original file, which still holds the
    // sentences that were not loaded.
    if (stessoFile(percorso, m_fileTroncato))
        m_fileTroncato.clear();
}

QString ModelloEditor::completaTxt(const QString &percorso)
{
    // "frasi.TXT" stays as it is, and "frasi.doc" becomes "frasi.doc.txt".
    if (percorso.right(4).toLower() == QLatin1String(".txt"))
        return percorso;
    return percorso + QStringLiteral(".txt");
}

QString ModelloEditor::messaggioVuote() { return QStringLiteral("Non puoi salvare frasi vuote!"); }

QString ModelloEditor::messaggioIncomplete()
{
    return QStringLiteral("Non puoi salvare frasi incomplete!");
}

QString ModelloEditor::messaggioCentrale()
{
    return QStringLiteral("Non puoi salvare frasi senza utilizzare la casella centrale.");
}

QString ModelloEditor::messaggioVuoteTreParti()
{
    return QStringLiteral("Non puoi salvare frasi vuote.");
}

QString ModelloEditor::messaggioTroppeParole(int parole)
{
    // The 12 is part of the text, so it has to be changed together with kMassimoParole.
    return QStringLiteral("Una frase può avere al massimo 12 parole: questa ne ha %1.").arg(parole);
}

QString ModelloEditor::messaggioTroppeRighe()
{
    return QStringLiteral("Una lista può contenere al massimo 500 frasi.");
}

QString ModelloEditor::messaggioCaratteri(const QString &caratteri)
{
    const QStringList elenco = traVirgolette(caratteri);
    // Repeated characters were already merged, so the same one typed twice still gets the singular
    // message.
    if (elenco.size() == 1)
        return QStringLiteral("Il carattere %1 non può essere salvato nella lista.")
            .arg(elenco.first());
    return QStringLiteral("I caratteri %1 non possono essere salvati nella lista.")
        .arg(elenco.join(QStringLiteral(", ")));
}

QString ModelloEditor::messaggioCaratteriNelleFrasi(const QList<QPair<int, QString>> &frasi)
{
    if (frasi.size() == 1) {
        const QStringList elenco = traVirgolette(frasi.first().second);
        return (elenco.size() == 1
                    ? QStringLiteral("La frase %1 contiene il carattere %2, che non può essere "
                                     "salvato nella lista: correggila e salva di nuovo.")
                    : QStringLiteral("La frase %1 contiene i caratteri %2, che non possono essere "
                                     "salvati nella lista: correggila e salva di nuovo."))
            .arg(frasi.first().first)
            .arg(elenco.join(QStringLiteral(", ")));
    }
    // A long list read from another program may hold many: the first ones show where to look.
    constexpr int kMostrate = 10;
    QStringList parti;
    for (int i = 0; i < std::min<qsizetype>(frasi.size(), kMostrate); ++i)
        parti.append(QStringLiteral("frase %1 (%2)")
                         .arg(frasi.at(i).first)
                         .arg(traVirgolette(frasi.at(i).second).join(QStringLiteral(", "))));
    // With 13 sentences the first ten are listed and the text ends with "e altre 3 frasi".
    if (frasi.size() > kMostrate)
        parti.append(QStringLiteral("e altre %1 frasi").arg(frasi.size() - kMostrate));
    return QStringLiteral("Alcune frasi contengono caratteri che non possono essere salvati nella "
                          "lista: %1. Correggile e salva di nuovo.")
        .arg(parti.join(QStringLiteral("; ")));
}

QString ModelloEditor::messaggioVirgolette()
{
    return QStringLiteral("Le virgolette (\") non possono stare all'inizio di una casella, né in "
                          "una casella che contiene una virgola.");
}

QString ModelloEditor::messaggioTroncata(int nelFile)
{
    return QStringLiteral("Il file contiene %1 frasi: sono state caricate solo le prime 500.")
        .arg(nelFile);
}

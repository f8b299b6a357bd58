/*
 * Opens and saves the list held by a ModelloEditor, talking to the teacher through dialogs and
 * message boxes. The file chooser comes in as a function, so the same flow runs with the standard
 * dialog or with a substitute. Opening passes the chosen path to the model and reports its
 * outcome. Saving checks the characters, settles on a path in a loop that may ask several times,
 * writes the bytes and only then tells the model it was saved. The texts of the messages and
 * questions are built by the small functions further down.
 */
#include "operazionifile.h"

#include "lists/nomelista.h"
#include "lists/scritturafile.h"
#include "lists/testo.h"
#include "modelloeditor.h"
#include "platform/finestrafile.h"
#include "platform/messaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPushButton>

ScegliFile scegliFilePredefinito()
{
    // Any mode other than FinestraApri is treated as saving. When opening, the offered name is
    // dropped, so the dialog starts with an empty one whatever the caller passed.
    return [](QWidget *owner, qint16 modo, const QString &nome, const QString &cartella) {
        const QString titolo =
            modo == FinestraApri ? QStringLiteral("Apri") : QStringLiteral("Salva");
        return FinestraFile(owner, modo, titolo, modo == FinestraApri ? QString() : nome,
                            filtroFileDiTesto(), cartella, QStringLiteral("txt"));
    };
}

bool apriLista(QWidget *owner, ModelloEditor &modello, const QString &cartella,
               const ScegliFile &scegli)
{
    // An empty path means the dialog was cancelled. That is reported like a failure and the model
    // is not touched.
    const QString percorso = scegli(owner, FinestraApri, QString(), cartella);
    if (percorso.isEmpty()) {
        Messaggi::errore(owner, messaggioNessunaLista());
        return false;
    }
    // The model receives forward slashes; the message functions turn the path back to the system's
    // separators before showing it.
    const EsitoApertura esito = modello.apri(QDir::fromNativeSeparators(percorso));
    if (!esito.aperto) {
        Messaggi::errore(owner, messaggioApertura(percorso));
        return false;
    }
    // A file longer than the model can hold still counts as opened. With 520 sentences in the file
    // and 500 kept, the teacher is told about the 520 and the result is true.
    if (esito.frasiNelFile > esito.tenute)
        Messaggi::informazione(owner, ModelloEditor::messaggioTroncata(esito.frasiNelFile));
    return true;
}

bool salvaLista(QWidget *owner, ModelloEditor &modello, const QString &cartella,
                const ScegliFile &scegli)
{
    // Told before any name is chosen: no name would let these sentences be written.
    const QString caratteri = modello.controllaCaratteri();
    if (!caratteri.isEmpty()) {
        Messaggi::errore(owner, caratteri);
        return false;
    }
    // The name offered first is the model's own. After a refusal it becomes the path just tried,
    // so the teacher corrects that name instead of starting again.
    QString offerto = modello.NomeFileLista();
    QString percorso;
    for (;;) {
        const QString scelto = scegli(owner, FinestraSalva, offerto, cartella);
        if (scelto.isEmpty())
            return false;
        // Separators are converted before the name is completed, so the comparison further down
        // differs only when the completion really changed the name.
        percorso = ModelloEditor::completaTxt(QDir::fromNativeSeparators(scelto));
        offerto = percorso;
        // Saved under such a name, the list could never be chosen in the exercises.
        const QString nonUsabili = caratteriNonUsabiliNelNome(percorso);
        if (!nonUsabili.isEmpty()) {
            Messaggi::errore(owner, messaggioNomeNonUsabile(nonUsabili));
            continue;
        }
        // The dialog asked about the name it returned; the name completed here may be another.
        if (percorso != QDir::fromNativeSeparators(scelto) && QFileInfo::exists(percorso) &&
            !Messaggi::domanda(owner, domandaSostituisci(percorso)))
            return false;
        // This test comes before the count of lost sentences, and the two exclude each other: one
        // pass of the loop asks at most one of these two questions.
        if (modello.cambiatoSuDisco(percorso)) {
            // What the file holds now is not what was opened: counting the sentences lost past
            // the 500th would be counting someone else's file.
            if (!Messaggi::domandaPerdita(owner, domandaCambiato(percorso)))
                continue;
        } else if (const int perse = modello.frasiPerse(percorso)) {
            // frasiPerse gives the number of sentences beyond the limit, and 0 skips the question.
            // If it gives 20, the teacher reads that the file has 500 + 20 = 520 sentences and
            // that 20 would be removed.
            if (!Messaggi::domandaPerdita(
                    owner, domandaFrasiPerse(percorso, kMassimoFrasi + perse, perse)))
                continue;
        }
        break;
    }
    // The bytes are taken from the model only once the path is settled, so refusals and repeated
    // dialogs cost nothing.
    const QByteArray byte = modello.contenuto();
    int errore = 0;
    if (!Testo::scriviFileAtomico(percorso, byte, &errore)) {
        Messaggi::errore(owner, messaggioSalvataggio(percorso, errore));
        return false;
    }
    // Reached only after a successful write. On failure the model is not told of any save, so it
    // does not take the unwritten path as its saved file.
    modello.salvato(percorso);
    return true;
}

bool lavoroDaSalvare(const ModelloEditor &modello, const QStringList &inseriti)
{
    return modello.modificato() || modello.inputNonAccettato(inseriti);
}

bool confermaAbbandono(QWidget *owner, const ModelloEditor &modello, const QStringList &inseriti)
{
    // The question is asked only if there is something to lose; otherwise the result is true
    // without showing a dialog.
    return !lavoroDaSalvare(modello, inseriti) ||
           Messaggi::domandaPerdita(owner, domandaAbbandono());
}

QString messaggioNessunaLista() { return QStringLiteral("Non hai scelto nessuna lista!"); }

QString messaggioApertura(const QString &percorso)
{
    return QStringLiteral("Non è stato possibile aprire il file \"%1\".")
        .arg(QDir::toNativeSeparators(percorso));
}

QString messaggioSalvataggio(const QString &percorso, int errore)
{
    const QString motivo = Testo::motivoErrore(errore);
    // The reason is optional: when motivoErrore has no text for the number, %2 disappears,
    // otherwise it is preceded by a space. Both values go into a single arg call, so a percent
    // sign in the path is not taken for the second placeholder.
    return QStringLiteral(
               "Non è stato possibile salvare la lista nel file \"%1\".%2 La lista resta "
               "nell'editor: puoi salvarla con un altro nome o in un'altra cartella.")
        .arg(QDir::toNativeSeparators(percorso), motivo.isEmpty() ? QString() : u' ' + motivo);
}

QString domandaSostituisci(const QString &percorso)
{
    return QStringLiteral("Il file \"%1\" esiste già. Vuoi sostituirlo?")
        .arg(QDir::toNativeSeparators(percorso));
}

QString domandaAbbandono()
{
    return QStringLiteral("Ci sono frasi non salvate, che andranno perse. Vuoi continuare?");
}

QString domandaTestoNonAccettato()
{
    return QStringLiteral("Nelle caselle c'è del testo che non hai ancora accettato: se vai a "
                          "un'altra frase andrà perso. Vuoi continuare?");
}

QString domandaFrasiPerse(const QString &percorso, int nelFile, int perse)
{
    // The limit of 500 is written out in this text, so it has to change together with
    // kMassimoFrasi, which the caller uses to work out the total.
    return QStringLiteral("Il file \"%1\" contiene %2 frasi, ma qui ci sono solo le prime 500: se "
                          "lo sostituisci, le altre %3 saranno tolte dal file.\r\nVuoi "
                          "sostituirlo comunque? Rispondi No per salvare la lista con un altro "
                          "nome.")
        .arg(QDir::toNativeSeparators(percorso))
        .arg(nelFile)
        .arg(perse);
}

QString domandaCambiato(const QString &percorso)
{
    return QStringLiteral("Il file \"%1\" è stato cambiato dopo che l'hai aperto o salvato, forse "
                          "da un collega o da un'altra copia del programma: se lo sostituisci, "
                          "quei cambiamenti andranno persi.\r\nVuoi sostituirlo comunque? "
                          "Rispondi No per salvare la lista con un altro nome.")
        .arg(QDir::toNativeSeparators(percorso));
}

QString messaggioNomeNonUsabile(const QString &caratteri)
{
    return QStringLiteral("Il nome scelto o una sua cartella contiene caratteri che il programma "
                          "non può usare: %1\r\nGli esercizi non potrebbero usare questa lista: "
                          "scegli un altro nome.")
        .arg(caratteri);
}

void adattaTesto(QPushButton *pulsante)
{
    // Each step takes off 5%, for example 13.5, then 12.825, then about 12.18 points, until the
    // caption fits the width less 12 pixels. The loop stops once the size is 6 or lower, so a very
    // long caption may still not fit. A font set in pixels reports a point size of -1 and is left
    // as it is.
    QFont f = pulsante->font();
    const qreal spazio = pulsante->width() - 12;
    while (f.pointSizeF() > 6 && QFontMetricsF(f).horizontalAdvance(pulsante->text()) > spazio)
        f.setPointSizeF(f.pointSizeF() * 0.95);
    if (f != pulsante->font())
        pulsante->setFont(f);
}

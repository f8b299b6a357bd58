/*
 * Ties the editing model to the controls an editor hands over. The model holds the sentences and
 * the current position; the boxes hold only what is typed, which reaches the model through the two
 * accept commands. After a change of position or of list, the scroll bar is aligned with the
 * model, then the row is written into the boxes, and `aggiorna` sets what is visible and tells the
 * editor. `m_inModifica` decides whether the controls show and whether unsaved work is asked
 * about.
 */
#include "vistamodello.h"

#include "editors/casellaortografica.h"
#include "editors/elencorilievi.h"
#include "editors/ortografialista.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

VistaModello::VistaModello(TipoLista tipo, QString cartellaProgramma, ControlliVista controlli,
                           QWidget *schermo)
    : QObject(schermo), m_modello(tipo), m_cartellaProgramma(std::move(cartellaProgramma)),
      m_controlli(std::move(controlli)), m_schermo(schermo), m_scegli(scegliFilePredefinito()),
      m_ortografia(new OrtografiaLista(this))
{
    QScrollBar *barra = m_controlli.barra;
    barra->setAccessibleName(QStringLiteral("Sfoglia le frasi"));
    // Set before the connection: the range moves the value, and no list is there to show yet.
    barra->setRange(1, 1);
    barra->setPageStep(1);
    connect(barra, &QScrollBar::valueChanged, this, [this](int v) {
        m_modello.vaiA(v);
        mostraRiga();
    });

    m_controlli.posizione->setAccessibleName(QStringLiteral("Posizione"));
    m_controlli.posizione->setFont(Schermo::carattere("Arial", 12, true));

    m_controlli.accettaNuova->setText(QStringLiteral("Accetta nuova frase"));
    m_controlli.accettaModifica->setText(QStringLiteral("Accetta modifica"));
    const QFont basso = Schermo::carattere("MS Sans Serif", 13.5, true);
    for (QPushButton *b : {m_controlli.accettaNuova, m_controlli.accettaModifica})
        b->setFont(basso);
    connect(m_controlli.accettaNuova, &QPushButton::clicked, this, [this] { accettaNuova(); });
    connect(m_controlli.accettaModifica, &QPushButton::clicked, this,
            [this] { accettaModifica(); });
    if (QPushButton *controlla = m_controlli.controlla) {
        controlla->setText(QStringLiteral("Controlla la lista"));
        connect(controlla, &QPushButton::clicked, this, [this] { controllaLista(); });
    }
}

void VistaModello::impostaOrtografia(Ortografia *ortografia)
{
    // Set before `aggiorna` below, which reads it to show or hide the check button.
    m_controlloAttivo = ortografia != nullptr;
    m_ortografia->impostaOrtografia(ortografia);
    // The boxes get the shared list checker, not the dictionaries themselves; a box of another
    // class is passed over.
    for (QLineEdit *t : std::as_const(m_controlli.caselle))
        if (auto *casella = qobject_cast<CasellaOrtografica *>(t))
            casella->impostaOrtografia(ortografia ? m_ortografia : nullptr);
    aggiorna();
}

QList<Rilievo> VistaModello::rilievi() const
{
    // Built anew at each call from the model's rows, so text still in the boxes is not checked.
    ControlloLista controllo(m_modello.tipo(), m_ortografia->ortografia());
    controllo.impostaIgnorate(m_ortografia->ignorate());
    controllo.impostaFrasiNelFile(m_modello.frasiNelFileAperto());
    return controllo.controlla(m_modello.righe());
}

void VistaModello::controllaLista()
{
    if (!m_inModifica || !m_controlloAttivo)
        return;
    Rilievo scelto;
    {
        ElencoRilievi elenco(rilievi(), m_ortografia->attiva(), m_schermo);
        if (elenco.exec() != QDialog::Accepted || elenco.scelto() < 0)
            return;
        // Copied out, since the dialog and its findings end with this block.
        scelto = elenco.rilievi().at(elenco.scelto());
    }
    // Once the dialog is gone, so that the screen gives the keys back to its own box first.
    QTimer::singleShot(0, this, [this, scelto] { vaiARilievo(scelto); });
}

bool VistaModello::vaiARilievo(const Rilievo &rilievo)
{
    // Sentences count from 1, so 0 and anything past the last row are refused before the model
    // moves.
    if (!m_inModifica || rilievo.frase < 1 || rilievo.frase > m_modello.numeroRighe())
        return false;
    // Moving to another sentence shows its fields in the boxes: what they hold now would go.
    if (m_modello.inputNonAccettato(inseriti()) &&
        !Messaggi::domandaPerdita(m_schermo, domandaTestoNonAccettato()))
        return false;
    m_modello.vaiA(rilievo.frase);
    sincronizzaBarra();
    mostraRiga();
    // A finding in a field without a box, such as the one chosen by buttons, falls back to the
    // first box: with two boxes, field 2 gives box 0 and the cursor at 0.
    const int campo =
        rilievo.campo >= 0 && rilievo.campo < m_controlli.caselle.size() ? rilievo.campo : 0;
    QLineEdit *casella = m_controlli.caselle.at(campo);
    casella->setFocus();
    // A finding of no length has nothing to select, so the cursor only goes to its place.
    if (rilievo.campo == campo && rilievo.lunghezza > 0)
        casella->setSelection(rilievo.inizio, rilievo.lunghezza);
    else
        casella->setCursorPosition(rilievo.campo == campo ? rilievo.inizio : 0);
    return true;
}

QString VistaModello::cartella() const
{
    return cartellaLista(m_cartellaProgramma, m_modello.tipo());
}

QStringList VistaModello::inseriti() const
{
    QStringList campi;
    for (const QLineEdit *t : m_controlli.caselle)
        campi.append(t->text());
    // The chosen field comes last, the same order in which `mostraRiga` reads a row back.
    if (m_controlli.scelta)
        campi.append(m_controlli.scelta->text());
    return campi;
}

bool VistaModello::lavoroNonSalvato() const
{
    return m_inModifica && lavoroDaSalvare(m_modello, inseriti());
}

bool VistaModello::confermaAbbandono()
{
    // The `::` is needed: the bare name would find this method, which takes no arguments.
    return !m_inModifica || ::confermaAbbandono(m_schermo, m_modello, inseriti());
}

bool VistaModello::nuovaLista()
{
    if (!confermaAbbandono())
        return false;
    m_modello.nuovo();
    m_ortografia->dimenticaIgnorate();
    iniziaModifica();
    return true;
}

bool VistaModello::apriListaEsistente()
{
    if (!confermaAbbandono())
        return false;
    // When no list is opened, the ignored words and the editing state stay as they were.
    if (!apriLista(m_schermo, m_modello, cartella(), m_scegli))
        return false;
    m_ortografia->dimenticaIgnorate();
    iniziaModifica();
    return true;
}

void VistaModello::iniziaModifica()
{
    // Set before the drawing, which shows the boxes only while editing; the signal goes last, when
    // the controls are up to date.
    m_inModifica = true;
    sincronizzaBarra();
    mostraRiga();
    m_controlli.caselle.first()->setFocus();
    Q_EMIT modificaIniziata();
}

void VistaModello::salva() { salvaLista(m_schermo, m_modello, cartella(), m_scegli); }

bool VistaModello::rifiutata(const QString &errore)
{
    if (errore.isEmpty())
        return false;
    Messaggi::errore(m_schermo, errore);
    // The keys go back to the first empty box, so that the teacher's next Tab or blank lands in
    // a box and never on a button that would drop the sentences accepted so far.
    for (QLineEdit *t : std::as_const(m_controlli.caselle))
        if (t->isVisible() && t->text().trimmed().isEmpty()) {
            t->setFocus();
            return true;
        }
    // Reached when no visible box is empty.
    m_controlli.caselle.first()->setFocus();
    return true;
}

void VistaModello::accettaNuova()
{
    // A refusal returns before `mostraRiga`, so the typed text stays in the boxes to be corrected.
    if (rifiutata(m_modello.accettaNuova(inseriti())))
        return;
    sincronizzaBarra();
    mostraRiga();
    m_controlli.caselle.first()->setFocus();
}

void VistaModello::accettaModifica()
{
    if (rifiutata(m_modello.accettaModifica(inseriti())))
        return;
    mostraRiga();
}

bool VistaModello::chiudi()
{
    if (!confermaAbbandono())
        return false;
    if (m_inModifica)
        m_modello.abbandona();
    // Lowered only after the question above, which is skipped when no editing is under way, and
    // before `aggiorna`, which hides the controls by it.
    m_inModifica = false;
    for (QLineEdit *t : std::as_const(m_controlli.caselle))
        t->clear();
    if (m_controlli.scelta)
        m_controlli.scelta->clear();
    aggiorna();
    return true;
}

void VistaModello::fermaModifica()
{
    // Only the flag changes: the model and the text in the hidden boxes stay, but
    // `lavoroNonSalvato` answers false from here on.
    m_inModifica = false;
    aggiorna();
}

void VistaModello::sincronizzaBarra()
{
    // Without the block, a shrinking range would move the model: a bar at 7 given the range 1 to 3
    // drops to 3 and would call `vaiA(3)` before the model's own position is read. Callers
    // therefore draw the row themselves.
    const QSignalBlocker blocco(m_controlli.barra);
    m_controlli.barra->setRange(m_modello.minimo(), m_modello.massimo());
    m_controlli.barra->setValue(m_modello.posizione());
}

void VistaModello::mostraRiga()
{
    const QStringList riga = m_modello.rigaMostrata();
    const int quante = int(m_controlli.caselle.size());
    // `value` gives an empty string past the end of the row, so a short row clears the remaining
    // boxes instead of leaving old text.
    for (int i = 0; i < quante; ++i)
        m_controlli.caselle.at(i)->setText(riga.value(i));
    if (m_controlli.scelta)
        m_controlli.scelta->setText(riga.value(quante));
    aggiorna();
}

void VistaModello::aggiorna()
{
    for (QLineEdit *t : std::as_const(m_controlli.caselle))
        t->setVisible(m_inModifica);
    if (m_controlli.scelta)
        m_controlli.scelta->setVisible(m_inModifica);
    m_controlli.barra->setVisible(m_inModifica);
    m_controlli.posizione->setText(m_inModifica ? m_modello.etichettaPosizione() : QString());
    const bool suNuova = m_modello.suRigaNuova();
    m_controlli.accettaNuova->setVisible(m_inModifica && suNuova);
    // While editing, exactly one accept button is meant to show: the new-sentence one on the new
    // row, this one on the others. Outside editing this one follows `m_modificaSenzaLista`.
    m_controlli.accettaModifica->setVisible(m_inModifica ? !suNuova : m_modificaSenzaLista);
    if (m_controlli.controlla)
        m_controlli.controlla->setVisible(m_inModifica && m_controlloAttivo);
    // Sent last, so that an editor drawing its own parts finds these controls already set.
    Q_EMIT aggiornata();
}

/*
 * Shows the teacher the list of pupils and carries out what is asked of it: adding, renaming,
 * removing, choosing a picture, opening progress and class windows. A row holds just its text and
 * the pupil's key; the details are read from the store when needed. Writes go through cambia,
 * which keeps an unanswered one in m_cambio, and while it is set the buttons that change something
 * are disabled. After a write carica usually fills the list again, then refreshes the note, the
 * buttons and the fields of the chosen pupil. The store can be replaced while the screen is open,
 * through usaArchivio.
 */
#include "formalunni.h"

#include "app/dialogoclassi.h"
#include "app/dialogoscuola.h"
#include "app/formandamento.h"
#include "app/formclasse.h"
#include "app/ordinealunni.h"
#include "app/sceltaimmagine.h"
#include "archivio/archivio.h"
#include "archivio/cartellaalunni.h"
#include "archivio/rispostaarchivio.h"
#include "archivio/scuola.h"
#include "core/statoapplicazione.h"
#include "platform/essresizer.h"
#include "platform/figure.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <memory>

namespace {
// The size the fixed positions in the constructor are drawn for, also given to the resizer.
const QSize kProgetto(800, 560);

QFont arial(qreal punti) { return Schermo::carattere("Arial", punti); }

// For reading only: the pupil is found by the key kept in the row, not by this text.
QString voce(const Alunno &a)
{
    return a.classe.isEmpty() ? a.nome : QStringLiteral("%1 (%2)").arg(a.nome, a.classe);
}
} // namespace

// Sends one write to the store and runs `fatto` with the answer. `lavoro` does the writing with
// the store it is handed, and `cosa` completes the note "In attesa del server della scuola per
// ...". impostaImmagine reads the outcome as soon as this returns, so it relies on an answer that
// is already there being delivered within the call.
template <typename F> void FormAlunni::cambia(const QString &cosa, Lavoro lavoro, F fatto)
{
    RispostaArchivio *r = m_archivio->chiedi(this, std::move(lavoro));
    // Only a write still open is remembered; refreshing the note also disables the buttons, so a
    // second one cannot be started from them.
    if (!r->arrivata()) {
        m_cambio = r;
        m_cosaInAttesa = cosa;
        aggiornaNota();
    }
    r->allaRisposta(this, [this, r, fatto](const RispostaArchivio &risposta) {
        // Cleared before `fatto`, which usually calls carica: the list would otherwise come back
        // with the waiting note and disabled buttons.
        m_cambio.clear();
        fatto(risposta);
        // The note and the buttons no longer wait, also after a failure.
        aggiornaNota();
        // Deferred, because the answer is itself in the middle of calling this function.
        r->deleteLater();
        // Last, so that whoever listens finds the list, the note and the buttons settled.
        Q_EMIT cambioFinito();
    });
}

// Places the controls at fixed positions, then connects the signals and only at the end reads the
// pupils, because carica writes to the list, the fields, the buttons and the note.
FormAlunni::FormAlunni(StatoApplicazione &stato, Archivio &archivio)
    : m_stato(stato), m_archivio(&archivio)
{
    setObjectName(QStringLiteral("FormAlunni"));
    setWindowTitle(QStringLiteral("Alunni"));
    auto *cornice = new QFrame(this);
    cornice->setFrameShape(QFrame::NoFrame);
    setCentralWidget(cornice);
    cornice->resize(kProgetto);

    m_elenco = new QListWidget(cornice);
    m_elenco->setObjectName(QStringLiteral("elenco"));
    m_elenco->setAccessibleName(QStringLiteral("Alunni")); // a list has no caption of its own
    m_elenco->setFont(arial(14.25));
    m_elenco->setGeometry(30, 20, 360, 470);

    // A label 25 high with its field 35 high right under it: the name takes from 20 to 80, so the
    // class can start at 90. The buddy ties the label to its field, which gives the field a name
    // for screen readers.
    const auto campo = [cornice](const char *testo, int y) {
        auto *etichetta = new QLabel(QString::fromUtf8(testo), cornice);
        etichetta->setFont(arial(12));
        etichetta->setGeometry(420, y, 350, 25);
        auto *e = new QLineEdit(cornice);
        e->setFont(arial(14.25));
        e->setGeometry(420, y + 25, 350, 35);
        etichetta->setBuddy(e);
        return e;
    };
    m_nome = campo("Nome o soprannome", 20);
    m_nome->setObjectName(QStringLiteral("nome"));
    m_nome->setMaxLength(60);
    m_classe = campo("Classe", 90);
    m_classe->setObjectName(QStringLiteral("classe"));
    m_classe->setMaxLength(30);

    // The buttons stand in two columns, at 420 and 600, in rows 50 apart. With a width of 170 the
    // second column ends at 770, like the fields above.
    const auto pulsante = [this, cornice](const char *testo, const char *oggetto, int x, int y,
                                          void (FormAlunni::*azione)()) {
        auto *b = new QPushButton(QString::fromUtf8(testo), cornice);
        b->setObjectName(QLatin1String(oggetto));
        b->setFont(arial(12));
        b->setGeometry(x, y, 170, 40);
        connect(b, &QPushButton::clicked, this, azione);
        return b;
    };
    m_aggiungi = pulsante("Aggiungi", "aggiungi", 420, 170, &FormAlunni::aggiungi);
    m_rinomina = pulsante("Rinomina", "rinomina", 600, 170, &FormAlunni::rinomina);
    m_rimuovi = pulsante("Rimuovi", "rimuovi", 420, 220, &FormAlunni::rimuovi);
    m_modalita = pulsante("Modalità di input", "modalita", 600, 220, &FormAlunni::modalita);
    m_andamento = pulsante("Andamento", "andamento", 420, 270, &FormAlunni::andamento);
    m_scuola = pulsante("Server della scuola…", "scuola", 600, 270, &FormAlunni::scuola);
    m_laClasse = pulsante("La classe", "laClasse", 420, 320, &FormAlunni::laClasse);
    // The picture chosen stands on its button.
    m_immagine = pulsante("Immagine…", "immagine", 600, 320, &FormAlunni::immagine);
    m_immagine->setIconSize(QSize(30, 30));

    m_nota = new QLabel(cornice);
    m_nota->setObjectName(QStringLiteral("nota"));
    m_nota->setFont(arial(11));
    m_nota->setWordWrap(true);
    // The note includes file names and the server's own answers; as plain text, a "<" in them is
    // shown and not read as markup.
    m_nota->setTextFormat(Qt::PlainText);
    m_nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_nota->setGeometry(420, 375, 350, 170);

    QAction *esci = menuBar()->addAction(QStringLiteral("&Esci"));
    connect(esci, &QAction::triggered, this, &FormAlunni::richiestoMenu);
    m_voceClassi = menuBar()->addAction(QStringLiteral("&Classi di questo computer…"));
    m_voceClassi->setObjectName(QStringLiteral("classiDelComputer"));
    connect(m_voceClassi, &QAction::triggered, this, &FormAlunni::classiDelComputer);
    connect(m_elenco, &QListWidget::currentRowChanged, this, &FormAlunni::sceltaCambiata);
    collegaArchivio();

    // Comes after the controls have been given their positions on the frame; a new control belongs
    // above this line.
    auto *resizer = new EssResizer(cornice, kProgetto);
    resizer->registraProgetto();
    carica();
}

// Fills the list from the store and chooses the pupil with the given key. A null key, or one no
// longer in the store, leaves no pupil chosen.
void FormAlunni::carica(const QUuid &daScegliere)
{
    // Clearing the list and setting its current row would each call sceltaCambiata on a list half
    // filled; it is called once, at the end.
    const QSignalBlocker blocco(m_elenco);
    m_elenco->clear();
    // No store is made for a look at an empty list.
    m_letti = true;
    if (Archivio::esiste(m_stato.cartellaImpostazioni)) {
        const std::optional<QList<Alunno>> alunni = m_archivio->alunni();
        if (!alunni) {
            // Set before the message, and read by aggiornaNota to give the reason in place of the
            // text for an empty list. The loop below then runs over no pupils.
            m_letti = false;
            fallito(QStringLiteral("leggere gli alunni dal ") + m_archivio->luogo(),
                    m_archivio->ultimoMotivo());
        }
        for (const Alunno &a : alunniPerNome(alunni.value_or(QList<Alunno>{}))) {
            auto *riga = new QListWidgetItem(voce(a), m_elenco);
            riga->setData(Qt::UserRole, a.chiave);
            if (a.chiave == daScegliere)
                m_elenco->setCurrentItem(riga);
        }
    }
    aggiornaNota();
    sceltaCambiata();
}

// Builds the note in layers, and their order matters: the text for this computer is replaced by
// the server's, then by a failed read, then by the group's refusal, so the gravest reason wins.
// The buttons are refreshed on the way, so a call here is enough to bring both up to date.
void FormAlunni::aggiornaNota()
{
    QString nota =
        m_elenco->count() == 0
            ? QStringLiteral("Non c'è ancora nessun alunno. Per aggiungerne uno scrivi il nome e "
                             "la classe e premi «Aggiungi». Finché l'elenco è vuoto, il programma "
                             "funziona per tutti con le impostazioni di «Modalità di input».")
            : QStringLiteral("Gli alunni e i loro risultati sono conservati su questo computer, "
                             "nel file\n«%1»\ndella cartella %2.")
                  .arg(QFileInfo(m_archivio->percorso()).fileName(),
                       QDir::toNativeSeparators(QFileInfo(m_archivio->percorso()).absolutePath()));
    // With a server the text about the local file no longer applies and is dropped whole.
    if (m_archivio->suServer()) {
        nota = m_elenco->count() == 0
                   ? QStringLiteral("Sul %1 non c'è ancora nessun alunno. Gli alunni di questo "
                                    "computer non vengono copiati sul server: restano nel suo "
                                    "file e tornano con «Solo questo computer».")
                         .arg(m_archivio->luogo())
                   : QStringLiteral("Gli alunni e i loro risultati sono sul %1.")
                         .arg(m_archivio->luogo());
        // While the pupils are being read an empty list proves nothing, so this replaces the text;
        // the PC's copy is a real list, so its notice is added after it.
        if (m_archivio->alunniInLettura())
            nota = QStringLiteral("Lettura degli alunni dal %1 in corso…").arg(m_archivio->luogo());
        else if (m_archivio->dallaCopia())
            nota += QStringLiteral(" Il server non risponde: l'elenco è quello dell'ultimo "
                                   "collegamento e si potrà cambiare quando il server risponderà "
                                   "di nuovo.");
        // Zero adds nothing; one has a sentence of its own, since the verb changes too.
        if (const int n = m_archivio->frasiInAttesa())
            nota += n == 1 ? QStringLiteral(" Su questo computer una frase svolta attende di "
                                            "essere inviata al server.")
                           : QStringLiteral(" Su questo computer %1 frasi svolte attendono di "
                                            "essere inviate al server.")
                                 .arg(n);
        // With several refused results the note gives their number and the reason of the last one
        // alone.
        const QList<ScritturaScartata> scartate = m_archivio->scartate();
        if (scartate.size() == 1)
            nota += QStringLiteral(" Il server della scuola ha rifiutato un risultato di questo "
                                   "computer per il suo contenuto: è conservato a parte su questo "
                                   "computer e non ferma gli altri. Il server ha risposto: «%1».")
                        .arg(scartate.last().motivo);
        else if (scartate.size() > 1)
            nota += QStringLiteral(" Il server della scuola ha rifiutato %1 risultati di questo "
                                   "computer per il loro contenuto: sono conservati a parte su "
                                   "questo computer e non fermano gli altri. L'ultima risposta "
                                   "del server: «%2».")
                        .arg(scartate.size())
                        .arg(scartate.last().motivo);
    }
    // A file that cannot be read is no empty list: the teacher reads why.
    if (!m_letti)
        nota = QStringLiteral("Non è stato possibile leggere gli alunni dal %1. %2")
                   .arg(m_archivio->luogo(), m_archivio->ultimoMotivo())
                   .trimmed();
    // An account outside the pupils' group reaches nothing of theirs: it is told why it works
    // as the guest, and makes no store of its own.
    const bool fuori =
        !m_archivio->suServer() && CartellaAlunni::accesso(m_stato.cartellaImpostazioni) ==
                                       CartellaAlunni::Accesso::FuoriDalGruppo;
    if (fuori)
        nota = CartellaAlunni::motivo(CartellaAlunni::Accesso::FuoriDalGruppo);
    aggiornaPulsanti();
    // A school's server named wrongly on this PC: the pupils and their results stay here.
    const QString avviso =
        ImpostazioniScuola::leggi(m_stato.cartellaImpostazioni).avvisoServizioNonValido();
    // From here on the text goes in front of the note and no longer replaces it. The waiting
    // notice is added last, so it stands at the top.
    if (!avviso.isEmpty())
        nota = avviso + QLatin1Char('\n') + nota;
    // A change the server has not answered yet: the teacher may wait or leave.
    if (m_cambio)
        nota = QStringLiteral("In attesa del server della scuola per %1. Puoi aspettare qui o "
                              "uscire: se il server risponde, la modifica viene fatta lo stesso.")
                   .arg(m_cosaInAttesa) +
               QLatin1Char('\n') + nota;
    m_nota->setText(nota);
}

// A null key means that no row is chosen; the callers test for it or find no pupil that matches.
QUuid FormAlunni::scelto() const
{
    const QListWidgetItem *riga = m_elenco->currentItem();
    return riga ? riga->data(Qt::UserRole).toUuid() : QUuid();
}

// A waiting write blocks adding, renaming, removing, the picture and the change of server. Input
// mode and progress need just a chosen pupil, and the class a list with someone in it, so these
// stay usable meanwhile. Adding needs no choice, but is closed to an account outside the pupils'
// group.
void FormAlunni::aggiornaPulsanti()
{
    const QUuid id = scelto();
    // One change at a time waits for the server.
    const bool libero = !m_cambio;
    const bool fuori =
        !m_archivio->suServer() && CartellaAlunni::accesso(m_stato.cartellaImpostazioni) ==
                                       CartellaAlunni::Accesso::FuoriDalGruppo;
    m_aggiungi->setEnabled(libero && !fuori);
    m_rinomina->setEnabled(libero && !id.isNull());
    m_rimuovi->setEnabled(libero && !id.isNull());
    m_modalita->setEnabled(!id.isNull());
    m_andamento->setEnabled(!id.isNull());
    m_laClasse->setEnabled(m_elenco->count() > 0);
    m_immagine->setEnabled(libero && !id.isNull());
    m_scuola->setEnabled(libero);
}

// Brings the chosen pupil's name, class and picture to the controls on the right, read from the
// store by key.
void FormAlunni::sceltaCambiata()
{
    const QUuid id = scelto();
    aggiornaPulsanti();
    // Emptied first, so that the previous pupil's picture does not stay when nobody is chosen.
    m_immagine->setIcon(QIcon());
    m_immagine->setAccessibleDescription(QString());
    // The name and the class are left as they are, so what was typed for a new pupil survives a
    // reload with nobody chosen.
    if (id.isNull())
        return;
    for (const Alunno &a : m_archivio->alunni().value_or(QList<Alunno>{}))
        if (a.chiave == id) {
            m_nome->setText(a.nome);
            m_classe->setText(a.classe);
            // Drawn for the screen's pixel ratio, so the picture stays sharp on a scaled display.
            m_immagine->setIcon(QIcon(
                Figure::disegna(a.accesso.Immagine, m_immagine->iconSize(), devicePixelRatioF())));
            // Says in words what the icon shows, for screen readers: the picture's name, "da un
            // file" when it has none, nothing without a picture.
            m_immagine->setAccessibleDescription(a.accesso.Immagine.vuota()
                                                     ? QString()
                                                     : QStringLiteral("Immagine: ") +
                                                           (a.accesso.Immagine.nome().isEmpty()
                                                                ? QStringLiteral("da un file")
                                                                : a.accesso.Immagine.nome()));
        }
}

// `cosaDove` completes "Non è stato possibile", so callers pass a verb and the place, such as
// "rimuovere l'alunno dal ..."; the reason follows as a sentence of its own when there is one.
void FormAlunni::fallito(const QString &cosaDove, const QString &motivo)
{
    Messaggi::errore(this, QStringLiteral("Non è stato possibile %1.%2")
                               .arg(cosaDove, motivo.isEmpty() ? QString() : u' ' + motivo));
}

// Name and class must both match, ignoring case: "anna" in "3a" clashes with "Anna" in "3A" but
// not with "Anna" in "3B". `escluso` is the pupil being renamed, who may so change just the case
// of their own name. It shows the message itself, so on true the callers simply stop.
bool FormAlunni::giaPresente(const QString &nome, const QString &classe, const QUuid &escluso)
{
    for (const Alunno &a : m_archivio->alunni().value_or(QList<Alunno>{})) {
        if (a.chiave != escluso && a.nome.compare(nome, Qt::CaseInsensitive) == 0 &&
            a.classe.compare(classe, Qt::CaseInsensitive) == 0) {
            // Two alike could not be told apart on "Chi lavora oggi?" nor in their results.
            Messaggi::errore(this, QStringLiteral("In questa classe c'è già qualcuno con questo "
                                                  "nome: scrivi un altro nome o un soprannome "
                                                  "(per esempio con l'iniziale del cognome)."));
            return true;
        }
    }
    return false;
}

// Checks the name, then hands the store a new pupil made from the two fields and the settings in
// use.
void FormAlunni::aggiungi()
{
    Alunno a;
    a.nome = m_nome->text().trimmed();
    a.classe = m_classe->text().trimmed();
    if (a.nome.isEmpty()) {
        Messaggi::errore(this, QStringLiteral("Scrivi il nome o il soprannome."));
        return;
    }
    if (giaPresente(a.nome, a.classe))
        return;
    // Their own settings start as those in use; the picture is each pupil's own.
    a.impostazioni = m_stato.impostazioni;
    a.accesso = m_stato.accesso;
    a.accesso.Immagine = ImmagineAlunno{};
    // The pupil is captured by value, since with a server the answer can come after this method
    // has returned.
    cambia(
        QStringLiteral("aggiungere «%1»").arg(a.nome),
        [a](Archivio &archivio) { return QVariant::fromValue(archivio.aggiungiAlunno(a)); },
        [this](const RispostaArchivio &r) {
            // The new pupil's key, or nothing when the store did not add them. In that case the
            // list is not read again, and the name and class typed stay for another try.
            const auto id = r.valore().value<std::optional<QUuid>>();
            if (!id) {
                fallito(QStringLiteral("salvare l'alunno ") + m_archivio->nelLuogo(), r.motivo());
                return;
            }
            // The new key makes the pupil just added the chosen one.
            carica(*id);
        });
}

// Starts from the pupil as stored and replaces just the name and the class, so their settings and
// picture are written back unchanged.
void FormAlunni::rinomina()
{
    const QUuid id = scelto();
    const QString nome = m_nome->text().trimmed();
    if (id.isNull())
        return;
    if (nome.isEmpty()) {
        Messaggi::errore(this, QStringLiteral("Scrivi il nome o il soprannome."));
        return;
    }
    if (giaPresente(nome, m_classe->text().trimmed(), id))
        return;
    for (Alunno a : m_archivio->alunni().value_or(QList<Alunno>{})) {
        if (a.chiave != id)
            continue;
        a.nome = nome;
        a.classe = m_classe->text().trimmed();
        cambia(
            QStringLiteral("rinominare «%1»").arg(a.nome),
            [a](Archivio &archivio) { return QVariant(archivio.modificaAlunno(a)); },
            [this, id](const RispostaArchivio &r) {
                if (!r.valore().toBool())
                    fallito(QStringLiteral("salvare l'alunno ") + m_archivio->nelLuogo(),
                            r.motivo());
                // Read again after a failure too, which puts the stored name back in the fields.
                carica(id);
            });
        return;
    }
    // Reached when the chosen pupil is no longer in the store: the list is shown as it now is.
    carica(id);
}

void FormAlunni::rimuovi()
{
    const QListWidgetItem *riga = m_elenco->currentItem();
    if (!riga)
        return;
    const QUuid id = riga->data(Qt::UserRole).toUuid();
    // Asked before anything is sent; a "no" leaves pupil and results as they are.
    if (!Messaggi::domandaPerdita(
            this, QStringLiteral("Vuoi rimuovere %1 e tutti i suoi risultati? Non si potranno più "
                                 "recuperare.")
                      .arg(riga->text())))
        return;
    cambia(
        QStringLiteral("rimuovere %1").arg(riga->text()),
        [id](Archivio &archivio) { return QVariant(archivio.rimuoviAlunno(id)); },
        [this, id](const RispostaArchivio &r) {
            if (!r.valore().toBool()) {
                fallito(QStringLiteral("rimuovere l'alunno dal ") + m_archivio->luogo(),
                        r.motivo());
            } else {
                // Reached once the store has confirmed: after a refusal the pupil at work stays at
                // work.
                m_archivio->dimenticaAlunno(id);
                // The pupil at work: the guest's settings are in use again.
                if (id == m_stato.alunno)
                    m_stato.usaOspite(QStringLiteral("Ospite"));
            }
            // Cleared by hand, because carica without a key chooses nobody and leaves the fields
            // alone.
            m_nome->clear();
            m_classe->clear();
            carica();
        });
}

// Called by the constructor and again for each store that usaArchivio brings. The chosen key is
// read before carica empties the list, so the same pupil is chosen again afterwards; a change in
// the queue refreshes the note without a new read.
void FormAlunni::collegaArchivio()
{
    // What the store cannot take its owner tells the teacher, over the screen in view.
    // The server's answers, as the sending thread gets them: the list read again from the
    // PC's copy, the writes still waiting counted again.
    connect(m_archivio, &Archivio::alunniCambiati, this, [this] { carica(scelto()); });
    connect(m_archivio, &Archivio::codaCambiata, this, &FormAlunni::aggiornaNota);
}

void FormAlunni::scuola()
{
    DialogoScuola dialogo(m_stato.cartellaImpostazioni, *m_archivio, this);
    // Cancelled, the store in use stays and nobody is told of a change.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The results waiting for the old store go on waiting in this PC's file. The store's owner
    // makes the new one and gives it (usaArchivio), which is read at once.
    Q_EMIT archivioCambiato();
}

void FormAlunni::classiDelComputer()
{
    // One entry for each pupil, so classes repeat and can be empty. Without a store the list stays
    // empty.
    QStringList classi;
    if (Archivio::esiste(m_stato.cartellaImpostazioni))
        for (const Alunno &a : m_archivio->alunni().value_or(QList<Alunno>{}))
            classi << a.classe;
    DialogoClassi dialogo(m_stato.cartellaImpostazioni, classi, this);
    dialogo.exec();
}

// Moves the screen to another store. The caller keeps owning both, since only a pointer is held
// here.
void FormAlunni::usaArchivio(Archivio &archivio)
{
    if (&archivio == m_archivio)
        return;
    // A change still waiting belongs to the old store: its answer is not awaited here.
    if (m_cambio)
        m_cambio->deleteLater();
    // Cleared by hand, because deleteLater leaves the object alive until the event loop runs and
    // carica would still find a change waiting.
    m_cambio.clear();
    // Replaced before collegaArchivio and carica, which both work on whatever store m_archivio
    // points to.
    m_archivio = &archivio;
    collegaArchivio();
    carica();
}

void FormAlunni::modalita()
{
    if (const QUuid id = scelto(); !id.isNull())
        Q_EMIT richiestaModalita(id);
}

void FormAlunni::laClasse()
{
    // An unreadable store and an empty one both open no window.
    const std::optional<QList<Alunno>> alunni = m_archivio->alunni();
    if (!alunni || alunni->isEmpty())
        return;
    // The class of the pupil chosen, if any.
    QString classe;
    // With nobody chosen the key is null, no pupil matches, and the window gets an empty class.
    for (const Alunno &a : *alunni)
        if (a.chiave == scelto())
            classe = a.classe;
    auto *f = new FormClasse(*m_archivio, *alunni, this, {}, classe);
    // No pointer to the window is kept, so it deletes itself when closed; until then it blocks
    // this screen.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::WindowModal);
    f->show();
}

// With nobody chosen no pupil matches, and the dialog does not open.
void FormAlunni::immagine()
{
    const QUuid id = scelto();
    for (const Alunno &a : m_archivio->alunni().value_or(QList<Alunno>{})) {
        if (a.chiave != id)
            continue;
        SceltaImmagine dialogo(a.nome, a.accesso.Immagine, this);
        if (dialogo.exec() == QDialog::Accepted)
            impostaImmagine(dialogo.scelta());
        return;
    }
}

// Writes the picture into the chosen pupil's stored record. False means that nobody is chosen or
// that the store has already refused.
bool FormAlunni::impostaImmagine(const ImmagineAlunno &immagine)
{
    const QUuid id = scelto();
    for (Alunno a : m_archivio->alunni().value_or(QList<Alunno>{})) {
        if (a.chiave != id)
            continue;
        a.accesso.Immagine = immagine;
        // Shared with the answer's function, which can run after this method has returned, when a
        // plain local would be gone. It starts true, so a write still waiting does not count as
        // refused.
        auto salvata = std::make_shared<bool>(true);
        cambia(
            QStringLiteral("salvare l'immagine di «%1»").arg(a.nome),
            [a](Archivio &archivio) { return QVariant(archivio.modificaAlunno(a)); },
            [this, id, immagine, salvata](const RispostaArchivio &r) {
                *salvata = r.valore().toBool();
                // The button keeps the stored picture, because only a reload would redraw it.
                if (!*salvata) {
                    fallito(QStringLiteral("salvare l'immagine dell'alunno ") +
                                m_archivio->nelLuogo(),
                            r.motivo());
                    return;
                }
                // The pupil at work keeps theirs in use, which their settings screen writes
                // back.
                if (id == m_stato.alunno)
                    m_stato.accesso.Immagine = immagine;
                // Choosing the pupil again also redraws the picture on the button.
                carica(id);
            });
        // With the server the answer comes later: asked is all that can be said now.
        return *salvata;
    }
    return false;
}

void FormAlunni::andamento()
{
    const QUuid id = scelto();
    for (const Alunno &a : m_archivio->alunni().value_or(QList<Alunno>{})) {
        if (a.chiave != id)
            continue;
        // As in laClasse, the window deletes itself when closed and blocks this screen while it is
        // open.
        auto *f = new FormAndamento(*m_archivio, a, this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowModality(Qt::WindowModal);
        f->show();
    }
}

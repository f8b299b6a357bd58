#include "navigatore.h"

#include "apridocumento.h"
#include "archivio/archivio.h"
#include "archivio/scuola.h"
#include "core/classichilavora.h"
#include "core/statoapplicazione.h"
#include "editors/form10.h"
#include "editors/form9.h"
#include "exercises/comune/schermoesercizio.h"
#include "exercises/registro.h"
#include "finestrapassword.h"
#include "formalunni.h"
#include "formavvio.h"
#include "formchilavora.h"
#include "formconfigura.h"
#include "forminfo.h"
#include "formmenu.h"
#include "frame/contestoesercizio.h"
#include "frame/suoni.h"
#include "input/lettore.h"
#include "platform/colori.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"
#include "ripassialunno.h"
#include "salvataggio.h"
#include "visitaincorso.h"

#include <QApplication>
#include <QPixmapCache>
#include <QDir>
#include <QTimer>
#include <algorithm>
#include <utility>

Navigatore::Navigatore(StatoApplicazione &stato, RiproduttoreSuoni *riproduttore, Lettore *lettore)
    : m_stato(stato), m_chiave(stato.cartellaImpostazioni)
{
    // A player given (a test's) hears the steps too; by default they have a player of their
    // own, so that a step never cuts the sound of an answer.
    if (!riproduttore) {
        m_riproduttorePredefinito =
            std::make_unique<RiproduttoreDiSistema>(stato.cartellaProgramma);
        riproduttore = m_riproduttorePredefinito.get();
        m_riproduttorePassi = std::make_unique<RiproduttoreDiSistema>(stato.cartellaProgramma);
    }
    m_suoni = std::make_unique<Suoni>(stato.impostazioni, stato.casuale, stato.cartellaProgramma,
                                      *riproduttore, m_riproduttorePassi.get());
    if (!lettore) {
        m_lettorePredefinito = creaLettoreDiSistema(stato.cartellaProgramma);
        lettore = m_lettorePredefinito.get();
    }
    m_lettore = lettore;
    m_ripassi = new RipassiAlunno(stato, this);
    m_contesto.reset(new ContestoEsercizio{stato, *m_suoni, *m_lettore, m_ripassi});
}

Navigatore::~Navigatore() = default;

QWidget *Navigatore::mostra(QWidget *nuovo, QWidget *da, bool docente)
{
    // Back on the pupils' side, a pupil must not find the teacher's screens open.
    if (!docente)
        m_chiave.chiudi();
    Schermo::sostituisci(nuovo, da);
    m_corrente = nuovo;
    if (da)
        QPixmapCache::clear();
    if (!m_guastiInAttesa.isEmpty())
        QTimer::singleShot(0, this, &Navigatore::avvisaGuastiInAttesa);
    return nuovo;
}

bool Navigatore::permessoDocente(QWidget *da, QWidget *(Navigatore::*apri)(QWidget *))
{
    if (m_chiave.aperta())
        return true;
    // Window-modal and not waited for: the screen behind goes on as it was, and the teacher's
    // screen opens from the dialog's acceptance.
    auto *f = new FinestraPassword(m_chiave, FinestraPassword::Accesso, da);
    f->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> chi = da;
    connect(f, &QDialog::accepted, this, [this, chi, apri] { (this->*apri)(chi); });
    f->open();
    return false;
}

void Navigatore::mostraPassword(QWidget *da)
{
    auto *f = new FinestraPassword(m_chiave, FinestraPassword::Modifica, da);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->open();
}

QWidget *Navigatore::mostraAvvio()
{
    auto *a = new FormAvvio;
    // A pupil who only dwells starts too, with the guest's dwell.
    if (m_stato.impostazioni.modalita() == ModoMouse && m_stato.accesso.sostaMs() > 0)
        a->impostaSosta(m_stato.accesso.sostaMs(),
                        Colori::daPacked(m_stato.impostazioni.ColoreScansione));
    // With pupils in the store, who works is asked before the menu.
    connect(a, &FormAvvio::richiestoMenu, this, [this, a] { mostraChiLavora(a); });
    return mostra(a, nullptr);
}

QWidget *Navigatore::mostraChiLavora(QWidget *da)
{
    const QList<Alunno> alunni = alunniDiQuestoPc(alunniDellArchivio());
    // This PC's first day with a school's server: its pupils come from the sending thread, and
    // "Chi lavora oggi?" is shown when they do.
    m_alunniAttesi = alunni.isEmpty() && m_archivio && m_archivio->alunniInLettura();
    // A school's server named wrongly is told on the question, also with no pupil on the PC.
    if (alunni.isEmpty() &&
        ImpostazioniScuola::leggi(m_stato.cartellaImpostazioni).servizioNonValido.isEmpty()) {
        // Also when the last pupil went meanwhile: everyone is the guest, as without a store.
        m_stato.usaOspite(QString());
        return mostraMenu(da);
    }
    auto *c = new FormChiLavora(m_stato, alunni, m_lettore);
    if (m_stato.accessoOspite().SuonoPasso)
        connect(c->annuncio(), &EvidenziataAnnunciata::passo, this,
                [this](bool gruppo) { m_suoni->SuonoPasso(gruppo); });
    connect(c, &FormChiLavora::richiestoMenuPer, this, [this, c, alunni](const QUuid &alunno) {
        scegliAlunno(alunno, alunni);
        mostraMenu(c);
    });
    return mostra(c, da);
}

QList<Alunno> Navigatore::alunniDiQuestoPc(const QList<Alunno> &alunni) const
{
    // The classes the teacher chose for this PC on "Alunni"; every class unless chosen.
    QStringList classi;
    for (const Alunno &a : alunni)
        classi << a.classe;
    QList<Alunno> mostrati;
    for (int i : ClassiChiLavora::carica(m_stato.cartellaImpostazioni).alunniMostrati(classi))
        mostrati << alunni.at(i);
    return mostrati;
}

QList<Alunno> Navigatore::alunniDellArchivio()
{
    // No store is made for the question.
    if (!Archivio::esiste(m_stato.cartellaImpostazioni))
        return {};
    const std::optional<QList<Alunno>> alunni = archivio().alunni();
    if (alunni) {
        if (m_stato.alunnoAlLavoro() &&
            std::none_of(alunni->begin(), alunni->end(),
                         [this](const Alunno &a) { return a.chiave == m_stato.alunno; }))
            terminaAlunno(m_corrente,
                          QStringLiteral("%1 non è tra gli alunni del %2: ora lavora l'ospite.")
                              .arg(m_stato.chiLavora, archivio().luogo()));
        return *alunni;
    }
    const QString motivo = archivio().ultimoMotivo();
    Messaggi::errore(m_corrente,
                     QStringLiteral("Non è stato possibile leggere gli alunni dal %1.%2")
                         .arg(archivio().luogo(), motivo.isEmpty() ? QString() : u' ' + motivo));
    return {};
}

Archivio &Navigatore::archivio()
{
    if (!m_archivio) {
        m_archivio = new Archivio(m_stato.cartellaImpostazioni, this);
        // Told when the turn that met it is over, never from within it.
        connect(m_archivio, &Archivio::guasto, this, [this](const QString &messaggio) {
            QTimer::singleShot(0, this, [this, messaggio] { avvisaGuasto(messaggio); });
        });
        // The school's server answered with other pupils than the PC's copy had: "Chi lavora
        // oggi?" shows them, and a pupil at work it no longer has stops.
        connect(m_archivio, &Archivio::alunniCambiati, this, [this] {
            if (auto *c = qobject_cast<FormChiLavora *>(m_corrente.data()))
                mostraChiLavora(c);
            else if (auto *m = qobject_cast<FormMenu *>(m_corrente.data());
                     m && std::exchange(m_alunniAttesi, false) && !m_stato.alunnoAlLavoro())
                mostraChiLavora(m);
        });
    }
    return *m_archivio;
}

void Navigatore::avvisaGuasto(const QString &messaggio)
{
    // Never over the pupil's exercise, where the box would take the pupil's next press: the
    // notice waits for the next screen that is not an exercise (the menu, as a rule).
    if (qobject_cast<SchermoEsercizio *>(m_corrente.data())) {
        if (!m_guastiInAttesa.contains(messaggio))
            m_guastiInAttesa << messaggio;
        return;
    }
    Messaggi::errore(m_corrente, messaggio);
}

void Navigatore::avvisaGuastiInAttesa()
{
    if (m_guastiInAttesa.isEmpty() || qobject_cast<SchermoEsercizio *>(m_corrente.data()))
        return;
    // Held back from an exercise: for the teacher, as the exercise would have told them.
    const QStringList guasti = std::exchange(m_guastiInAttesa, {});
    Messaggi::informazione(m_corrente, guasti.join(QStringLiteral("\n\n")));
}

void Navigatore::scegliAlunno(const QUuid &alunno, const QList<Alunno> &alunni)
{
    m_chiediChiLavora = false;
    // Chosen again, a pupil goes on with their settings as they are now.
    if (!alunno.isNull() && alunno == m_stato.alunno)
        return;
    if (m_stato.alunnoAlLavoro())
        salvaImpostazioniInUsoConAvviso(m_corrente, archivio(), m_stato);
    for (const Alunno &a : alunni)
        if (a.chiave == alunno && !alunno.isNull()) {
            m_stato.usaAlunno(a.chiave, a.nome, a.impostazioni, a.accesso);
            return;
        }
    m_stato.usaOspite(QStringLiteral("Ospite"));
}

void Navigatore::archivioCambiato(QWidget *schermo)
{
    const QString chi = m_stato.chiLavora;
    const bool alunno = m_stato.alunnoAlLavoro();
    if (alunno && m_archivio)
        salvaImpostazioniInUsoConAvviso(schermo, *m_archivio, m_stato);
    if (m_archivio) {
        // What waits in memory (a file that could not take it) has a last try; what waits in
        // the PC's queue goes on waiting there.
        m_archivio->riprova();
        m_archivio->deleteLater();
    }
    m_archivio = nullptr;
    if (alunno)
        terminaAlunno(schermo, QStringLiteral("%1 ha smesso di lavorare: ora gli alunni sono "
                                              "%2.")
                                   .arg(chi, archivio().nelLuogo()));
}

void Navigatore::terminaAlunno(QWidget *schermo, const QString &perche)
{
    m_stato.usaOspite(QString());
    m_chiediChiLavora = true;
    Messaggi::informazione(schermo, perche + QStringLiteral(" Scegli di nuovo chi lavora."));
}

QWidget *Navigatore::mostraMenu(QWidget *da)
{
    auto *m = new FormMenu(m_stato, m_lettore);
    if (m_stato.accesso.SuonoPasso)
        connect(m->annuncio(), &EvidenziataAnnunciata::passo, this,
                [this](bool gruppo) { m_suoni->SuonoPasso(gruppo); });
    connect(m, &FormMenu::richiestoEsercizio, this,
            [this, m](int voce) { mostraEsercizio(voce, m); });
    connect(m, &FormMenu::richiestaUscita, this, &Navigatore::terminaProgramma);
    connect(m, &FormMenu::richiestaConfigurazione, this, [this, m] { mostraConfigura(m); });
    connect(m, &FormMenu::richiestoEditor, this, [this, m] { mostraEditor(m); });
    connect(m, &FormMenu::richiestiAlunni, this, [this, m] { mostraAlunni(m); });
    connect(m, &FormMenu::richiestaSceltaAlunno, this, [this, m] { mostraChiLavora(m); });
    connect(m, &FormMenu::richiestaDocumentazione, this, [this, m] { apriDocumentazione(m); });
    connect(m, &FormMenu::richiestaInfo, this, [this, m] { mostraInfo(m); });
    return mostra(m, da);
}

QWidget *Navigatore::mostraConfigura(QWidget *da)
{
    if (!permessoDocente(da, &Navigatore::mostraConfigura))
        return nullptr;
    // A pupil at work keeps their settings in the store; the guest's need none.
    return mostra(collegaConfigura(new FormConfigura(
                      m_stato, m_stato.alunnoAlLavoro() ? &archivio() : nullptr)),
                  da, true);
}

FormConfigura *Navigatore::collegaConfigura(FormConfigura *c)
{
    connect(c, &FormConfigura::richiestoMenu, this, [this, c] { mostraMenu(c); });
    connect(c, &FormConfigura::richiestiAlunni, this, [this, c] { mostraAlunni(c); });
    connect(c, &FormConfigura::richiestaPassword, this, [this, c] { mostraPassword(c); });
    return c;
}

QWidget *Navigatore::mostraInfo(QWidget *da)
{
    auto *i = new FormInfo;
    connect(i, &FormInfo::richiestoMenu, this, [this, i] { mostraMenu(i); });
    return mostra(i, da);
}

QWidget *Navigatore::mostraEditor(QWidget *da)
{
    if (!permessoDocente(da, &Navigatore::mostraEditor))
        return nullptr;
    auto *f = new Form9(m_stato);
    connect(f, &Form9::richiestoEditorEspansioni, this, [this, f] { mostraEditorEspansioni(f); });
    connect(f, &Form9::richiestoAbout, this, [f] { mostraAbout(f); });
    connect(f, &Form9::richiestoMenu, this, [this, f] { mostraMenu(f); });
    return mostra(f, da, true);
}

QWidget *Navigatore::mostraAlunni(QWidget *da)
{
    if (!permessoDocente(da, &Navigatore::mostraAlunni))
        return nullptr;
    auto *f = new FormAlunni(m_stato, archivio());
    connect(f, &FormAlunni::richiestoMenu, this, [this, f] {
        const QList<Alunno> alunni = alunniDellArchivio();
        // A pupil stopped by a change of store: who works is asked again.
        if (m_chiediChiLavora && !alunni.isEmpty()) {
            mostraChiLavora(f);
            return;
        }
        // With the first pupils the guest is at work and the menu offers "Chi lavora oggi?" at
        // once; with none left everyone is the guest, as without a store.
        if (alunni.isEmpty())
            m_stato.usaOspite(QString());
        else if (m_stato.chiLavora.isEmpty())
            m_stato.usaOspite(QStringLiteral("Ospite"));
        mostraMenu(f);
    });
    connect(f, &FormAlunni::richiestaModalita, this,
            [this, f](const QUuid &alunno) { mostraConfiguraAlunno(f, alunno); });
    // The results of the next visits go to the store chosen.
    connect(f, &FormAlunni::archivioCambiato, this, [this, f] {
        archivioCambiato(f);
        f->usaArchivio(archivio());
    });
    return mostra(f, da, true);
}

QWidget *Navigatore::mostraConfiguraAlunno(QWidget *da, const QUuid &alunno)
{
    for (const Alunno &a : archivio().alunni().value_or(QList<Alunno>{}))
        if (a.chiave == alunno)
            return mostra(collegaConfigura(new FormConfigura(m_stato, a, archivio())), da, true);
    return nullptr;
}

QWidget *Navigatore::mostraEditorEspansioni(QWidget *da)
{
    if (!permessoDocente(da, &Navigatore::mostraEditorEspansioni))
        return nullptr;
    auto *f = new Form10(m_stato);
    connect(f, &Form10::richiestoEditor, this, [this, f] { mostraEditor(f); });
    return mostra(f, da, true);
}

void Navigatore::apriDocumentazione(QWidget *menu)
{
    ApriDocumento(menu, m_stato.cartellaProgramma + QStringLiteral("/vorbel.pdf"));
}

QWidget *Navigatore::mostraEsercizio(int voce, QWidget *menu)
{
    // The player is loaded with the exercise, not at its first answer.
    m_suoni->prepara();
    // The review boxes of the pupil at work come from the store in use.
    m_ripassi->usaArchivio(m_stato.alunnoAlLavoro() ? &archivio() : nullptr);
    SchermoEsercizio *schermo = creaSchermoEsercizio(voce, *m_contesto);
    if (!schermo)
        return nullptr;
    // A pupil's visits are kept; the guest's are not.
    if (m_stato.alunnoAlLavoro())
        new VisitaInCorso(archivio(), schermo, m_stato.alunno,
                          QString::fromUtf8(esercizioDellaVoce(voce)->titolo),
                          m_stato.impostazioni.modalita());
    connect(schermo, &SchermoEsercizio::richiestoMenu, this,
            [this, schermo] { mostraMenu(schermo); });
    return mostra(schermo, menu);
}

void Navigatore::terminaProgramma()
{
    // The files keep the guest's settings; a pupil at work keeps theirs in the store.
    salvaImpostazioniConAvviso(m_corrente, m_stato);
    if (m_stato.alunnoAlLavoro())
        salvaImpostazioniInUsoConAvviso(m_corrente, archivio(), m_stato);
    // The last try of what waits in memory; the PC's queue waits for the next run.
    if (m_archivio)
        m_archivio->riprova();
    QApplication::closeAllWindows();
    Q_EMIT programmaFinito();
    QCoreApplication::exit(0);
}

#pragma once
// Opens the screens: a screen asks for another by a signal, which the navigator connects when it
// creates the screen; the navigator shows the new screen and closes the one that asked, and every
// way back leads to a main menu built afresh. The navigator is the one place that knows the
// screens; they do not know it.
//
// It is also the one gate of the teacher's screens ("Modalità di input", the list editors,
// "Alunni" with the pupils' progress): once the teacher has set a password, the first of them
// asks it over the screen that asked for it, and none opens without it. Given, it holds while
// the teacher goes from one of their screens to another, and goes as soon as any screen of the
// pupils' side (the menu, an exercise, "Chi lavora oggi?") is shown again.

#include "core/chiavedocente.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <memory>

class Archivio;
struct Alunno;
class RipassiAlunno;
struct ContestoEsercizio;
struct StatoApplicazione;
class FormConfigura;
class Lettore;
class RiproduttoreSuoni;
class Suoni;
class QWidget;

class Navigatore : public QObject
{
    Q_OBJECT
  public:
    // `riproduttore` plays the sounds, by default through Qt Multimedia (loaded with the first
    // exercise); `lettore` reads the highlighted choices aloud, by default through the system's
    // speech engine (loaded with the first text).
    explicit Navigatore(StatoApplicazione &stato, RiproduttoreSuoni *riproduttore = nullptr,
                        Lettore *lettore = nullptr);
    ~Navigatore() override;

    // Each shows its screen and closes `da`, the screen that asked (a null `da` closes nothing).
    QWidget *mostraAvvio();
    // "Chi lavora oggi?" with the pupils of the store; without pupils the main menu, for the
    // guest.
    QWidget *mostraChiLavora(QWidget *da);
    QWidget *mostraMenu(QWidget *da);
    QWidget *mostraInfo(QWidget *da);
    // The teacher's screens: each is null, and `da` stays under the question, while the
    // password is asked; the screen opens once it is given.
    QWidget *mostraConfigura(QWidget *da);
    QWidget *mostraEditor(QWidget *da);
    // The expansion-list editor, reached from the list editor.
    QWidget *mostraEditorEspansioni(QWidget *da);
    // The teacher's screen of the pupils.
    QWidget *mostraAlunni(QWidget *da);
    // "Modalità di input" for the own settings of a pupil of the store; null, and `da` stays,
    // for a pupil no longer there.
    QWidget *mostraConfiguraAlunno(QWidget *da, const QUuid &alunno);
    // The exercise of main-menu entry 0..7 for the input mode in use; null, and the menu stays,
    // for an entry without one.
    QWidget *mostraEsercizio(int voce, QWidget *menu);
    // Opens the documentation with the desktop's application; the menu stays.
    void apriDocumentazione(QWidget *menu);

    // The screen shown last (tests follow the program through it).
    QWidget *schermoCorrente() const { return m_corrente; }
    Lettore &lettore() const { return *m_lettore; }
    // The teacher's password (tests set its clock through it).
    ChiaveDocente &chiave() { return m_chiave; }
    // The store of the pupils' results, made on first use (the file only with the first
    // write); what it cannot take is told once over the screen in view.
    Archivio &archivio();

  Q_SIGNALS:
    void programmaFinito();

  private:
    // `docente`: a teacher's screen, which keeps the password given; any other closes the lock.
    QWidget *mostra(QWidget *nuovo, QWidget *da, bool docente = false);
    // True when a teacher's screen may open now; otherwise the password is asked over `da`,
    // and `apri` opens the screen once it is given.
    bool permessoDocente(QWidget *da, QWidget *(Navigatore::*apri)(QWidget *));
    // "Password dell'insegnante…" over `da`.
    void mostraPassword(QWidget *da);
    FormConfigura *collegaConfigura(FormConfigura *c);
    // The pupils of the store; none without a store, and none, after a message, when it cannot
    // be read. A pupil at work who is not among them stops working (see `terminaAlunno`).
    QList<Alunno> alunniDellArchivio();
    // Those of `alunni` this PC shows on "Chi lavora oggi?", by the classes chosen for it.
    QList<Alunno> alunniDiQuestoPc(const QList<Alunno> &alunni) const;
    // Who was chosen on "Chi lavora oggi?" (null: the guest) starts working with their own
    // settings; the pupil who leaves keeps theirs in the store.
    void scegliAlunno(const QUuid &alunno, const QList<Alunno> &alunni);
    // The store of the pupils is now another (a server chosen, or this PC's file): the pupil
    // at work keeps their settings in the store they came from, and stops working.
    void archivioCambiato(QWidget *schermo);
    // The pupil at work stops: the guest's settings are in use and who works is asked again
    // when the teacher's screen is left; `perche` tells the teacher why.
    void terminaAlunno(QWidget *schermo, const QString &perche);
    void avvisaGuasto(const QString &messaggio);
    void avvisaGuastiInAttesa();
    // "Esci" on the main menu: writes the settings and ends the program.
    void terminaProgramma();

    StatoApplicazione &m_stato;
    std::unique_ptr<RiproduttoreSuoni> m_riproduttorePredefinito;
    std::unique_ptr<RiproduttoreSuoni> m_riproduttorePassi; // the steps' clicks, by default
    std::unique_ptr<Suoni> m_suoni;
    std::unique_ptr<Lettore> m_lettorePredefinito;
    Lettore *m_lettore = nullptr;
    std::unique_ptr<ContestoEsercizio> m_contesto;
    RipassiAlunno *m_ripassi = nullptr;
    Archivio *m_archivio = nullptr;
    // The pupil at work was stopped by a change of store: "Chi lavora oggi?" comes next.
    bool m_chiediChiLavora = false;
    // The menu was shown for want of pupils while the server's were still being read.
    bool m_alunniAttesi = false;
    ChiaveDocente m_chiave;
    QPointer<QWidget> m_corrente;
    // Notices about the store that came while the pupil worked on an exercise.
    QStringList m_guastiInAttesa;
};

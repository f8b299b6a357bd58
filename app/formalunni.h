#pragma once
// The teacher's screen of the pupils: the list of them, and a pupil added (with the settings in
// use as their own to start from), renamed or removed with all their results after a question,
// and their own input settings changed on "Modalità di input", their picture on "Immagine…";
// "Andamento" shows their progress, "La classe" the class at a glance.
// A teacher's screen like the editors: mouse and keyboard. Until the first pupil is added no
// store is made, and the program works for everyone as it always has. "Server della scuola…"
// keeps the pupils and their results on the school's server instead. With the server, a change
// of a pupil is done by the store's sending thread: the screen says it waits and stays free, and
// may be left meanwhile.

#include "core/immaginealunno.h"

#include <QMainWindow>
#include <QPointer>
#include <QUuid>
#include <QVariant>
#include <functional>

class Archivio;
class QAction;
class RispostaArchivio;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct StatoApplicazione;

class FormAlunni : public QMainWindow
{
    Q_OBJECT
    using Lavoro = std::function<QVariant(Archivio &)>;

  public:
    // On the navigator's store, which the screen never outlives.
    FormAlunni(StatoApplicazione &stato, Archivio &archivio);
    // The store is now `archivio`: its owner's answer to `archivioCambiato`.
    void usaArchivio(Archivio &archivio);

    void aggiungi();
    void rinomina();
    void rimuovi();
    void modalita();
    // "Immagine…": the picture of the pupil chosen.
    void immagine();
    // Gives the pupil chosen `immagine` (none: removes theirs); false when it could not be
    // stored.
    bool impostaImmagine(const ImmagineAlunno &immagine);
    // The progress of the pupil chosen, in a dialog over this screen.
    void andamento();
    // "La classe": the class of the pupil chosen (or every class) at a glance, over this screen.
    void laClasse();
    // "Server della scuola…": where the results are kept; the list read again from there.
    void scuola();
    // "Classi di questo computer…": which classes this PC shows on "Chi lavora oggi?".
    void classiDelComputer();

    QListWidget *elenco() const { return m_elenco; }
    QLineEdit *campoNome() const { return m_nome; }
    QLineEdit *campoClasse() const { return m_classe; }
    QPushButton *pulsanteAggiungi() const { return m_aggiungi; }
    QPushButton *pulsanteRinomina() const { return m_rinomina; }
    QPushButton *pulsanteRimuovi() const { return m_rimuovi; }
    QPushButton *pulsanteModalita() const { return m_modalita; }
    QPushButton *pulsanteAndamento() const { return m_andamento; }
    QPushButton *pulsanteClasse() const { return m_laClasse; }
    // Shows the picture of the pupil chosen as its icon.
    QPushButton *pulsanteImmagine() const { return m_immagine; }
    QPushButton *pulsanteScuola() const { return m_scuola; }
    QAction *voceClassi() const { return m_voceClassi; }
    QLabel *nota() const { return m_nota; }
    Archivio &archivio() const { return *m_archivio; }
    // A change of a pupil waits for the school's server.
    bool inAttesa() const { return !m_cambio.isNull(); }

  Q_SIGNALS:
    // "Esci".
    void richiestoMenu();
    // A change of a pupil is over (at once on the PC's file, when the server answers with it).
    void cambioFinito();
    // "Modalità di input" for the pupil chosen.
    void richiestaModalita(const QUuid &alunno);
    // The results now go to another store (the school's server, or this PC's file).
    void archivioCambiato();

  private:
    // Says so and is true when another pupil than `escluso` has this name in this class.
    bool giaPresente(const QString &nome, const QString &classe, const QUuid &escluso = {});
    void carica(const QUuid &daScegliere = {});
    // What the note under the buttons says of the store, the writes waiting and those the
    // server refused.
    void aggiornaNota();
    void sceltaCambiata();
    QUuid scelto() const;
    void fallito(const QString &cosaDove, const QString &motivo);
    void collegaArchivio();
    // `lavoro` on the store; `fatto` with its answer, now or when the server gives it, unless
    // the screen is gone. `cosa` says what waits, as the note tells the teacher.
    template <typename F> void cambia(const QString &cosa, Lavoro lavoro, F fatto);
    void aggiornaPulsanti();

    StatoApplicazione &m_stato;
    Archivio *m_archivio = nullptr;
    QPointer<RispostaArchivio> m_cambio; // a change waiting for the server
    QString m_cosaInAttesa;
    QListWidget *m_elenco = nullptr;
    QLineEdit *m_nome = nullptr;
    QLineEdit *m_classe = nullptr;
    QPushButton *m_aggiungi = nullptr;
    QPushButton *m_rinomina = nullptr;
    QPushButton *m_rimuovi = nullptr;
    QPushButton *m_modalita = nullptr;
    QPushButton *m_andamento = nullptr;
    QPushButton *m_laClasse = nullptr;
    QPushButton *m_scuola = nullptr;
    QAction *m_voceClassi = nullptr;
    QPushButton *m_immagine = nullptr;
    QLabel *m_nota = nullptr;
    bool m_letti = true; // the pupils were read at the last look at the store
};

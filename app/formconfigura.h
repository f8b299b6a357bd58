#pragma once
// The teacher's screen for the input settings: input mode, automatic-scanning pace, highlight
// colour and pointer, and below them the switch-access settings (acceptance time, pause after a
// selection, first-step wait, read aloud), with the switches beside the modes and dwell
// selection and touch in mouse mode, and in every mode how the pupil's texts are drawn. Every
// change goes into the records at once; "Esci" writes the files. While a pupil works the
// settings in use are theirs, and "Esci" writes them into the store. Opened from the pupils'
// screen for one pupil, it changes that pupil's own settings, which "Esci" writes into the store,
// and leads back to the pupils. Opened from the menu, its bar also sets, changes or removes the
// teacher's password.

#include "archivio/alunno.h"
#include "core/sensore.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SceltaEvidenziazione;
class SceltaGruppi;
class SceltaScansione;
class SceltaOrdine;
class SceltaRipasso;
class SceltaLettura;
class Archivio;
class SceltaSensori;
class SceltaSosta;
class SceltaTocco;
struct StatoApplicazione;

class FormConfigura : public QMainWindow
{
    Q_OBJECT
  public:
    // The settings in use; `archivio`, the store of the pupil at work, whose settings they are
    // then (none for the guest).
    explicit FormConfigura(StatoApplicazione &stato, Archivio *archivio = nullptr);
    // For a pupil: their own settings, which "Esci" writes into `archivio`, the store they were
    // read from.
    FormConfigura(StatoApplicazione &stato, const Alunno &alunno, Archivio &archivio);

    void ImpostaConfigurazioni();
    // "Esci": writes the settings in use (the files, or the store for a pupil at work), then
    // asks for the main menu.
    void salvaETornaAlMenu();
    // "Esci" for a pupil: writes their settings into the store, then asks for the pupils' screen.
    void salvaETornaAgliAlunni();
    static QString testoVelocita(qint16 velocita);
    // The text of input mode `modo`'s option for switches other than the modes always had
    // ("Scansione manuale - F5 e invio"); empty for those of always, whose text stays. `breve`:
    // the mouse's buttons without " del mouse".
    static QString testoModalita(int modo, const SensoriScansione &sensori, bool breve);
    static QString nomeSensore(const Sensore &s, bool breve);
    static QString testoAccettazione(qint16 decimi);
    static QString testoPausa(qint16 decimi);
    static QString testoAttesa(qint16 volte);
    // Whether a speech engine can read the choices aloud on this machine.
    bool letturaDisponibile() const;

    // The option of input mode `modo` (objectNames Option4_0 to Option4_3, by mode).
    QRadioButton *opzioneModalita(int modo) const { return m_opzioni.at(size_t(modo)); }
    // "Usa cursore di sistema" (CheckDisabilitaMousePersonalizzato).
    QCheckBox *casellaCursore() const { return m_cursore; }
    // The automatic scanning's pace, in words (Label7) and as a scroll bar (HScroll3).
    QLabel *etichettaVelocita() const { return m_testoVelocita; }
    QScrollBar *barraVelocita() const { return m_velocita; }
    // "Colore scansione" (Command1).
    QPushButton *pulsanteColore() const { return m_pulsanteColore; }
    QScrollBar *barraAccettazione() const { return m_accettazione; }
    QScrollBar *barraPausa() const { return m_pausa; }
    QScrollBar *barraAttesa() const { return m_attesa; }
    QLabel *etichettaAccettazione() const { return m_testoAccettazione; }
    QLabel *etichettaPausa() const { return m_testoPausa; }
    QLabel *etichettaAttesa() const { return m_testoAttesa; }
    QCheckBox *casellaLettura() const { return m_lettura; }
    QLabel *notaLettura() const { return m_notaLettura; }
    QCheckBox *casellaAspettaVoce() const { return m_aspettaVoce; }
    // "passo fino a mezzo secondo", beside the pace in automatic scanning.
    QCheckBox *casellaSottoIlSecondo() const { return m_sottoIlSecondo; }
    // The highlight's thickness and tint, and the step's sound.
    SceltaEvidenziazione *evidenziazione() const { return m_evidenziazione; }
    // Whose settings these are, for a pupil (null for the guest's).
    QLabel *didascaliaAlunno() const { return m_perAlunno; }
    // "Tasto del sensore", "avanza" and "scegli".
    SceltaSensori *sensori() const { return m_sensori; }
    // "Selezione con sosta del puntatore" and its time.
    SceltaSosta *sosta() const { return m_sosta; }
    // "Schermo tattile o lavagna interattiva".
    SceltaTocco *tocco() const { return m_tocco; }
    SceltaGruppi *gruppi() const { return m_gruppi; }
    // The way out of a group, and how automatic scanning goes on (scan loops, by holding).
    SceltaScansione *sceltaScansione() const { return m_sceltaScansione; }
    // "Togli l'ultima parola" and reading again after a wrong answer.
    SceltaOrdine *ordine() const { return m_ordine; }
    // "Ripasso delle frasi sbagliate", on a pupil's settings only (null for the guest's).
    SceltaRipasso *ripasso() const { return m_ripasso; }
    // The "Lettura" group: how the pupil's texts are drawn.
    SceltaLettura *lettura() const { return m_sceltaLettura; }

  Q_SIGNALS:
    void richiestoMenu();
    void richiestiAlunni();
    // "Password dell'insegnante…": set, change or remove it.
    void richiestaPassword();

  protected:
    void showEvent(QShowEvent *e) override;

  private:
    // `alunno`: whose settings they are (empty: the guest's); `uscita` is what "Esci" does.
    void costruisci(const QString &alunno, void (FormConfigura::*uscita)());
    void mostraModalita();
    void sceltaColore();
    void mostraColore();
    void creaAccesso(QWidget *superficie);
    void mostraAccesso();
    void mostraTestiModalita();

    StatoApplicazione &m_stato;
    std::unique_ptr<Alunno> m_alunno; // null: the settings in use, those of the files
    Archivio *m_archivio = nullptr;   // the pupil's store
    Impostazioni &m_imp;
    ImpostazioniAccesso &m_acc;
    std::array<QRadioButton *, 4> m_opzioni{};
    QCheckBox *m_cursore = nullptr;
    QLabel *m_testoVelocita = nullptr;
    QScrollBar *m_velocita = nullptr;
    QPushButton *m_pulsanteColore = nullptr;
    QLabel *m_ricevente = nullptr; // receives the colour chosen in the dialog
    QLabel *m_testoAccettazione = nullptr;
    QScrollBar *m_accettazione = nullptr;
    QLabel *m_testoPausa = nullptr;
    QScrollBar *m_pausa = nullptr;
    QLabel *m_testoAttesa = nullptr;
    QScrollBar *m_attesa = nullptr;
    QCheckBox *m_lettura = nullptr;
    QLabel *m_notaLettura = nullptr;
    QCheckBox *m_aspettaVoce = nullptr;
    QCheckBox *m_sottoIlSecondo = nullptr;
    SceltaEvidenziazione *m_evidenziazione = nullptr;
    std::array<QString, 4> m_testoOpzioni; // the options' texts, by mode
    QLabel *m_perAlunno = nullptr;
    SceltaSensori *m_sensori = nullptr;
    SceltaSosta *m_sosta = nullptr;
    SceltaTocco *m_tocco = nullptr;
    SceltaGruppi *m_gruppi = nullptr;
    SceltaScansione *m_sceltaScansione = nullptr;
    SceltaOrdine *m_ordine = nullptr;
    SceltaRipasso *m_ripasso = nullptr;
    SceltaLettura *m_sceltaLettura = nullptr;
};

// Shows the standard colour dialog: solid colours, starting on black, with 16 custom colours
// that start black at every opening. On confirmation the receiver's text colour takes the
// chosen colour.
bool ScegliColore(QWidget *owner, QLabel *ricevente);

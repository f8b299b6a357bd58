#pragma once
// Reading aloud: the text of the choice the highlight lands on, spoken without waiting; a new
// text cuts the one being spoken, so speech never holds the scanning back.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QWidget;
class Scansione;
struct ImpostazioniAccesso;

// Where spoken texts go: tests record them through their own reader.
class Lettore
{
  public:
    virtual ~Lettore() = default;
    // Starts speaking `testo`, interrupting what is being spoken; returns at once.
    virtual void leggi(const QString &testo) = 0;
    // A text is being spoken now (or was just handed on and has not started yet).
    virtual bool staLeggendo() const { return false; }
};

// A reader that says nothing: a machine without a speech engine or an audio device.
class LettoreMuto : public Lettore
{
  public:
    void leggi(const QString &) override {}
};

// What the module "lessivo_voce" gives: the reader through Qt TextToSpeech, and whether it can
// speak on this machine.
class FabbricaVoce
{
  public:
    virtual ~FabbricaVoce() = default;
    virtual std::unique_ptr<Lettore> creaLettore() = 0;
    virtual bool disponibile() = 0;
};
Q_DECLARE_INTERFACE(FabbricaVoce, "it.lessivo.FabbricaVoce/1")

// The reader of this machine: Qt TextToSpeech with an Italian voice, in the module "lessivo_voce"
// of the program folder `cartellaProgramma` (built where Qt TextToSpeech is installed), loaded and
// started at the first text and silent when no engine or audio device answers; silent without
// the module.
std::unique_ptr<Lettore> creaLettoreDiSistema(const QString &cartellaProgramma);
// Whether this machine can read aloud: the module is there and its speech engine is ready.
bool letturaDiSistemaDisponibile(const QString &cartellaProgramma);

// Follows the highlight of a screen: each time it lands on another choice, or the choice shows
// another text, the choice is reported to assistive technology as the focused object and, with
// read aloud on, its text (accessible name, else its caption) is spoken. A completed sentence is
// read whole, and so is the text the pupil must hear to answer (a new turn's sentence, the
// subject to match, the words put in order so far), each followed in the same utterance by the
// choice the highlight lands on with it. The keyboard focus
// itself stays on the screen's key sink: each time the sink takes it (the screen shown, a dialog
// closed), the highlighted choice is reported again after it, so a screen reader ends on the
// choice and not on the sink. Each landing on another choice is also told (passo()), whether
// on a group or on one choice, for the step's sound.
class EvidenziataAnnunciata : public QObject
{
    Q_OBJECT
  public:
    EvidenziataAnnunciata(const ImpostazioniAccesso &accesso, Lettore *lettore);

    // The choice now highlighted (null: none).
    void evidenzia(QWidget *scelta);
    // A sentence (a completed one, or what the pupil must hear to answer), read whole: the next
    // highlight speaks it and its own text in one utterance; with none before the program waits
    // again, it is read alone.
    void leggiFrase(const QString &frase);

    // "frase. scelta": a full stop between them unless the sentence already ends its clause.
    static QString unisci(const QString &frase, const QString &scelta);

    static QString testoDi(const QWidget *scelta);

    // The scanning of the screen hears of each choice highlighted, for its scan loops; their
    // sign that the step has stopped is reported and read as a highlight, and the choice
    // again when the step goes on.
    void seguiScansione(Scansione *scansione);

  Q_SIGNALS:
    void evidenziata(const QWidget *scelta, const QString &testo);
    // The highlight has landed on another choice; `gruppo`: on a group's frame.
    void passo(bool gruppo);

  private:
    bool attiva() const;
    void fuocoCambiato(QWidget *prima, QWidget *ora);
    void riporta();

    const ImpostazioniAccesso &m_accesso;
    Lettore *m_lettore;
    QPointer<QWidget> m_scelta;
    QString m_testo;
    QString m_fraseInAttesa;
    QPointer<QWidget> m_primaDellaFermata;
    bool m_suSegnoFermata = false;
};

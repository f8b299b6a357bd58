#pragma once
// What every exercise turn shares: the records of the list in use and the one in play, the
// random draw of a usable record, the "avanti" state (a complete turn lights or enables it, a new
// turn puts it out), the signals by which the screens render the turn and the frame counts,
// sounds and reports, and the turn as it ended, for whoever keeps a pupil's results. Qt Core
// only: the rules of each exercise derive from it and are tested without a screen.

#include "lists/frase.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Casuale;
class Ripasso;

// A turn as it ended: every turn ends on the right answer, after `errati` wrong ones.
// One sentence of a board of several, from the right answer before it (or the turn's start).
struct FraseConclusa {
    QString frase;
    int errati = 0;
    qint64 durataMs = 0;
};

struct TurnoConcluso {
    // The sentences of the turn's right answers as the report writes them, joined by " / " (a
    // board of several pairs gives each).
    QString frase;
    int errati = 0;
    qint64 durataMs = 0; // from the start of the turn to its end
    // With "Ripasso": the sentence as the review boxes know it, and its box after the turn
    // (0: the turn was not drawn from the boxes).
    QString testoRipasso;
    int scatola = 0;
    int ultimoRipasso = -1; // the turn's number on the list, as the boxes count them
    // A board of several sentences (the pairs of a matching board): each on its own, so that
    // each is stored as the sentence it is; empty for a turn of one sentence.
    QList<FraseConclusa> frasi;
};

class TurnoBase : public QObject
{
    Q_OBJECT
  public:
    // The report line of a wrong answer on most exercises.
    static QString rigaErrore();
    // A record as the review boxes know it: its fields, those not empty, joined by " | ".
    static QString testoFrase(const Frase &frase);

    // `frasi`: the records of the list in use, as the screen loads them; they stay the screen's.
    TurnoBase(const QList<Frase> &frasi, Casuale &casuale, QObject *parent = nullptr);

    // Starts the next turn: the next sentence, or board, of the list.
    virtual void NuovoTurno() = 0;
    // Scanning and arrow keys: Select, Next and Previous (Next where a screen has no order).
    virtual void Confermato() {}
    virtual void successivo() {}
    virtual void precedente() { successivo(); }
    // The automatic step: Next while the turn is in play; once it is complete the highlight
    // stands still, where a screen's Next may start the next turn instead.
    virtual void passo()
    {
        if (!avantiAcceso())
            successivo();
    }

    const QList<Frase> &frasi() const { return m_frasi; }
    // The record in play, 0-based; -1 when the turn shows none, or a board of several records.
    int indiceFrase() const { return m_indiceFrase; }

    // The turn is complete: "avanti" lit (scanning) or enabled (mouse) until the next turn.
    bool avantiAcceso() const { return m_avantiAcceso; }
    // No record of the list can be shown: the screen shows its notice instead.
    bool nessunaFrase() const { return m_nessunaFrase; }
    // What the notice says of the list when it is not empty but too short for this exercise;
    // empty: the notice says that the list has no usable sentence.
    virtual QString avvisoNessunaFrase() const { return {}; }

    // "Ripasso": from the next turn on, the record of a turn comes from these review boxes, on
    // the exercises that show one record a turn, and each turn's answer moves it; null: the
    // blind draw. The boxes stay their owner's, who must outlive the turn or take them back.
    void impostaRipasso(Ripasso *ripasso) { m_ripasso = ripasso; }
    Ripasso *ripasso() const { return m_ripasso; }

    // The clock the turns are timed by, in milliseconds (by default the monotonic clock): a test
    // seam.
    void impostaOrologio(std::function<qint64()> orologio) { m_orologio = std::move(orologio); }

  Q_SIGNALS:
    void cambiato();
    void turnoIniziato();
    // Group scanning: a group was entered, the highlight is on its first choice.
    void gruppoEntrato();
    // A right or wrong answer, with its report line (null: no line).
    void esito(bool giusto, const QString &riga);
    void turnoCompleto();
    // After turnoCompleto.
    void concluso(const TurnoConcluso &turno);

  protected:
    Casuale &casuale() { return m_casuale; }
    // A turn shows one record of the list (indiceFrase()); a board of several says no, and
    // draws blindly whatever the review boxes.
    virtual bool unaFraseAlTurno() const { return true; }

    // Draws a record at random among those for which `usabile` holds, and gives its index. After
    // so many draws that miss, the next usable record from the last draw on is taken, so that a
    // list with few usable records can never hold the turn in the draw. -1 when none is usable.
    int estraiFrase(const std::function<bool(const Frase &)> &usabile);
    // The record in play from now on (-1: none); an index past the list gives an empty record.
    void impostaIndiceFrase(int k) { m_indiceFrase = k; }
    const Frase &fraseInGioco() const;

    // The start of a turn: "avanti" out; `nessuna` when there is nothing to show.
    void iniziaTurno(bool nessuna);
    // The end of a turn: a right answer with its report line, then "avanti" lit.
    void completaTurno(const QString &riga);

  private:
    void annota(bool giusto, const QString &riga);

    bool conRipasso() const { return m_ripasso && unaFraseAlTurno(); }

    const QList<Frase> &m_frasi;
    Casuale &m_casuale;
    Ripasso *m_ripasso = nullptr;
    int m_indiceFrase = -1;
    bool m_avantiAcceso = false;
    bool m_nessunaFrase = true;
    std::function<qint64()> m_orologio;
    qint64 m_inizio = 0;
    int m_errati = 0;
    QStringList m_righeGiuste;
    QList<FraseConclusa> m_frasiConcluse;
    int m_erratiDaUltima = 0;
    qint64 m_ultimaGiusta = 0;
};

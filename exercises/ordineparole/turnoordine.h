#pragma once
// The rules of the word-order exercise: one sentence of the word-order list dealt on up to twelve
// word buttons in random order; the pupil places the words one after the other into the sentence
// being built, "Conferma" compares it word by word with the list's sentence, "Ricomincia" deals
// the same words again; where the pupil's settings ask, "Togli l'ultima parola" takes the last
// word placed back to its button. In the keyboard modes the turn also keeps which choice has the
// highlight: a word button, "Ricomincia", "Conferma" or "Avanti". Qt Core only: the screen
// renders this state.

#include "core/scansionegruppi.h"
#include "exercises/comune/turnobase.h"
#include "lists/tipilista.h"

#include <QString>
#include <QStringList>
#include <array>

class TurnoOrdine : public TurnoBase
{
    Q_OBJECT
  public:
    // The choice that has the highlight in the keyboard modes; Nessuno in mouse mode. Gruppo: a
    // group of word buttons, or "Ricomincia" as a group of its own, in group scanning.
    // TogliParola: "Togli l'ultima parola".
    enum class Scelta { Nessuno, Parola, Ricomincia, Conferma, Avanti, Gruppo, TogliParola };
    // Group scanning takes sentences of at least so many words.
    static constexpr int kMinimoGruppi = 6;

    // `frasi`: the word-order list's records, each sentence in `frase`. `tastiera`: the keyboard
    // modes (scanning and arrows), where "Conferma" waits until every word is placed.
    TurnoOrdine(const QList<Frase> &frasi, Casuale &casuale, bool tastiera,
                QObject *parent = nullptr);

    // The words of `frase` in their order, the first twelve only. Any run of blanks separates
    // two words, so that a doubled blank never makes an empty word.
    static QStringList DividiParole(const QString &frase);
    static QString rigaSbagliata(const QString &costruita);

    void NuovoTurno() override;
    // Group scanning over the word buttons (manual and automatic scanning), from the next turn
    // on; off, single scanning. `parolePerRiga`: how many word buttons the screen sets in a row;
    // each row is a group, so that no group's frame stands round words of two rows. With the
    // way out of a group or without.
    void impostaGruppi(bool gruppi, int parolePerRiga, bool conUscita = false)
    {
        m_conGruppi = gruppi && m_tastiera && parolePerRiga > 0;
        m_parolePerRiga = parolePerRiga;
        m_conUscita = conUscita;
    }
    const ScansioneGruppi &gruppi() const { return m_gruppi; }
    // "Togli l'ultima parola" in play, from the next turn on. In the keyboard modes it is a stop
    // after "Ricomincia" (a group of its own in group scanning) while a word is placed; once
    // "Conferma" shows, the highlight goes "Conferma", "Togli l'ultima parola", "Ricomincia".
    void impostaTogli(bool togli) { m_conTogli = togli; }
    bool conTogli() const { return m_conTogli; }
    // Group scanning: the group highlighted whole (-1: none): a row of word buttons, or
    // "Ricomincia" after them.
    int gruppoEvidenziato() const;
    // Places the word of button `i`; false when nothing happened (no such word, already placed).
    bool UsaBottone(int i);
    // Checks the built sentence.
    void Conferma();
    // Restarts the attempt: the same words dealt again, the built sentence empty.
    void Ricomincia();
    // "Togli l'ultima parola": the last word placed goes back to the button it came from and
    // leaves the built sentence; false when nothing happened (no word placed, the turn complete,
    // or the choice not in play). In the keyboard modes "Conferma" hides again until every word
    // is placed, and the highlight stays on the choice while a word is left to take back.
    bool TogliUltimaParola();
    // Keyboard modes: Select (SelezionaScelte), Next (ColoraSeguente), Previous
    // (ColoraPrecedente).
    void Confermato() override;
    void successivo() override;
    void precedente() override;

    bool tastiera() const { return m_tastiera; }
    const QStringList &Parole() const { return m_parole; }
    qint16 NumeroParole() const { return qint16(m_parole.size()); }
    qint16 ParoleUsate() const { return m_paroleUsate; }
    qint16 ParoleFuoriPosto() const { return m_paroleFuoriPosto; }
    // 0..NumeroParole: a word button, or NumeroParole for "Ricomincia"; NumeroParole + 1 for
    // "Togli l'ultima parola".
    qint16 IndiceScansione() const { return m_indiceScansione; }
    // The caption of word button `i` (empty once placed), and whether it shows and can be used.
    QString didascalia(int i) const;
    bool visibile(int i) const { return i >= 0 && i < NumeroParole(); }
    bool abilitato(int i) const;
    // The sentence as the pupil builds it: a blank before every word.
    const QString &costruita() const { return m_costruita; }
    bool confermaVisibile() const { return m_confermaVisibile; }
    bool confermaAbilitata() const { return m_confermaAbilitata; }
    bool ricominciaAbilitata() const { return !nessunaFrase(); }
    bool togliVisibile() const { return m_conTogli && !nessunaFrase(); }
    bool togliAbilitata() const { return togliVisibile() && m_paroleUsate > 0 && !completo(); }
    Scelta evidenziato() const { return m_evidenziato; }
    // The word button with the highlight, -1 when the highlight is elsewhere.
    int parolaEvidenziata() const;
    bool completo() const { return avantiAcceso(); }

  Q_SIGNALS:
    // "Conferma" before every word was placed: the screen tells the pupil.
    void paroleMancanti();

  private:
    void DistribuisciParole();
    void iniziaTentativo();
    // Moves the highlight one choice on (+1) or back (-1).
    void colora(int verso);
    void evidenzia(Scelta s);
    // The highlight follows the group scanning: the group (or its way out) whole, or a choice.
    void seguiGruppi();
    // What index `i` of the scanning stands for: a word button, "Ricomincia" or "Togli l'ultima
    // parola".
    Scelta sceltaDi(int i) const;
    int indiceTogli() const { return NumeroParole() + 1; }
    // A word button in play, "Ricomincia" (NumeroParole) or "Togli l'ultima parola", for group
    // scanning; by the words alone, since a new turn deals them before it starts.
    bool inGioco(int i) const
    {
        if (i == indiceTogli())
            return m_conTogli && m_paroleUsate > 0;
        return i == NumeroParole() || (visibile(i) && !m_usate[size_t(i)]);
    }
    // The steps once "Conferma" shows.
    void coloraComandi(int verso);

    bool m_tastiera;
    QStringList m_parole;
    std::array<QString, kMassimoParole> m_didascalie;
    std::array<bool, kMassimoParole> m_usate{};
    // The word buttons in the order their words were placed.
    QList<int> m_ordineUsate;
    bool m_conTogli = false;
    qint16 m_paroleUsate = 0;
    qint16 m_paroleFuoriPosto = 0;
    qint16 m_indiceScansione = 0;
    QString m_costruita;
    bool m_confermaVisibile = true;
    bool m_confermaAbilitata = true;
    Scelta m_evidenziato = Scelta::Nessuno;
    bool m_conGruppi = false;
    bool m_conUscita = false;
    int m_parolePerRiga = kMassimoParole;
    ScansioneGruppi m_gruppi;
};

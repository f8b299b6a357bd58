#pragma once
// "Ripasso delle frasi sbagliate": the review boxes of one pupil on one list. Each sentence of
// the list, known by its text, stands in a box from 1 to 5. A sentence answered wrong goes back
// to box 1 and returns after two other sentences; one right at the first try moves one box up;
// a sentence never seen stands in box 1 and comes in the list's order, after the sentences due
// again; the higher the box, the longer a sentence stays away; box 5 is a sentence learned.
// Within a box, among the sentences equally due, the draw is the program's random generator's
// (Uso::Ripasso). Qt Core only: the exercises ask it for their next record.

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class Casuale;

struct ScatolaFrase {
    int scatola = 1; // 1..5
    int ultimo = -1; // the pupil's turn on the list that last answered it; -1: never seen
    bool vista() const { return ultimo >= 0; }
    bool operator==(const ScatolaFrase &o) const
    {
        return scatola == o.scatola && ultimo == o.ultimo;
    }
};

class Ripasso
{
  public:
    static constexpr int kPrima = 1;
    static constexpr int kImparata = 5;
    // How many turns after its last answer a sentence of box `scatola` is due again: box 1
    // after two other sentences, each box above longer than the one below.
    static int intervallo(int scatola);

    explicit Ripasso(Casuale &casuale);

    // The boxes as the store kept them (texts not there are sentences never seen); the count of
    // turns goes on from the latest of them.
    void impostaStato(QHash<QString, ScatolaFrase> stato);
    const QHash<QString, ScatolaFrase> &stato() const { return m_stato; }
    ScatolaFrase statoDi(const QString &testo) const { return m_stato.value(testo); }
    // The turns answered on the list so far.
    int turno() const { return m_turno; }

    // The next record among `testi` (the texts of the list's records, in the list's order) for
    // which `usabile` holds; -1 when none does. The sentence of the last turn comes again only
    // when it is the only one usable.
    int prossima(const QStringList &testi, const std::function<bool(int)> &usabile);
    // The turn on `testo` ended: right at the first try or not. Its new box comes back.
    ScatolaFrase registra(const QString &testo, bool giustaAlPrimo);
    // How many of `testi` (counted once each) are learned.
    int imparate(const QStringList &testi) const;

  private:
    int scegliACaso(const QList<int> &indici);

    Casuale &m_casuale;
    QHash<QString, ScatolaFrase> m_stato;
    int m_turno = 0;
    QString m_ultima; // the text of the last turn's sentence
};

// Who keeps the review boxes of the pupil at work, list by list: the exercise screens ask it at
// each load of their list.
class FonteRipasso
{
  public:
    virtual ~FonteRipasso() = default;
    // The boxes of the list at `lista` for the pupil at work, which the source keeps for the
    // run; null when the draws stay blind (the guest, "Ripasso delle frasi sbagliate" off).
    virtual Ripasso *ripassoDi(const QString &lista) = 0;
};

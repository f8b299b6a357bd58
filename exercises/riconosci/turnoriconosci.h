#pragma once
// The rules of the two recognition exercises (recognise the subject, recognise the predicate):
// one record of a three-part list shown as a sentence in three parts, the middle one the part to
// recognise. With the mouse the pupil clicks a part; by scanning a pointer bar slides under the
// sentence in fixed steps and the pupil selects the part above it. Qt Core only: the screens
// measure the parts as they draw them, give their widths here and render this state.
//
// Positions and widths are in the screen's units, 1/1440 inch at design size: the part that
// holds the bar is decided on the widths the pupil sees.

#include "exercises/comune/turnobase.h"

#include <QString>
#include <QStringList>
#include <array>

struct RegoleRiconosci {
    QString titoloReport;
    // Scanning rules: the pointer bar; otherwise clicks on the parts.
    bool scansione = false;
    // Every new sentence gives the screen a background from the random colour table.
    bool coloreCasuale = false;
    // The screen's background while no colour has been drawn (packed R + 256·G + 65536·B).
    quint32 sfondo = 0xFFFFFF;
};

class TurnoRiconosci : public TurnoBase
{
    Q_OBJECT
  public:
    static constexpr int kParti = 3;
    // The part that holds what the pupil must recognise: the middle one.
    static constexpr int kParteGiusta = 1;
    static constexpr int kMargine = 120;
    // How far inside a part the bar stops when it comes to it.
    static constexpr int kScarto = 20;
    static constexpr int kInizio = kMargine + kScarto;
    static constexpr int kLimiteIndietro = 130;
    static constexpr int kLarghezzaBarra = 135;
    static constexpr int kAltezzaBarra = 615;
    static constexpr int kPasso = 615;

    enum class StatoParte { Bianca, Giusta, Sbagliata };

    // The records hold the part to recognise in `predicato`, whichever part it is: the screens
    // load the middle field there.
    TurnoRiconosci(const QList<Frase> &frasi, Casuale &casuale, RegoleRiconosci regole,
                   QObject *parent = nullptr);

    static QString prefissoErrore() { return QStringLiteral("    **** "); }

    void NuovoTurno() override;

    // Mouse: a click on part `parte`. False when nothing happened.
    bool clicca(int parte);

    // Scanning: Select on the part above the bar, or the next sentence once this one is done.
    void Confermato() override;
    // Space and Right or Down: the bar one step forward, or the next sentence once done.
    void successivo() override;
    // Left or Up: the bar one step back, or the next sentence once done.
    void precedente() override;
    // The automatic step is the base's: Next while the sentence is in play, so that once it is
    // done the bar stands still.
    void SistemaShape();
    void RetrocediShape();

    // The widths of the three parts as the screen draws them now. A bar held by a part stays in
    // that part when the widths change with the scale.
    void impostaLarghezze(const std::array<int, kParti> &larghezze);

    const RegoleRiconosci &regole() const { return m_regole; }
    // The texts of Et1, Et2 and et3 as shown, each carrying the blank before the next part.
    const QString &parte(int i) const { return m_parti.at(size_t(i)); }
    StatoParte statoParte(int i) const { return m_stati.at(size_t(i)); }
    // Mouse: the part still answers a click.
    bool abilitata(int i) const { return m_abilitate.at(size_t(i)); }
    int larghezza(int i) const { return m_larghezze.at(size_t(i)); }
    int sinistra(int i) const;
    int destra(int i) const { return sinistra(i) + larghezza(i); }
    int fineFrase() const { return destra(kParti - 1); }
    // The bar's left edge.
    int barra() const { return m_barra; }
    // The part that holds the bar at its left edge `x`: the bar lies strictly inside it.
    bool tiene(int parte, int x) const;
    bool tiene(int parte) const { return tiene(parte, m_barra); }
    // The whole sentence, as the report records it.
    QString frase() const;
    // The parts recognised so far, one per right answer, kept over sentences.
    const QStringList &riconosciute() const { return m_riconosciute; }
    void azzeraRiconosciute();
    quint32 coloreSfondo() const { return m_sfondo; }
    bool completo() const { return avantiAcceso(); }

  private:
    // Where a step that comes to part `i` from the left, or from the right, stops inside it;
    // -1 for a part too narrow to hold the bar.
    int fermataAvanti(int i) const;
    int fermataIndietro(int i) const;
    int scartoDentro(int i) const;
    void sbaglia(int parte);

    RegoleRiconosci m_regole;
    std::array<QString, kParti> m_parti;
    std::array<StatoParte, kParti> m_stati{};
    std::array<bool, kParti> m_abilitate{};
    std::array<int, kParti> m_larghezze{};
    int m_barra = kInizio;
    QStringList m_riconosciute;
    quint32 m_sfondo;
};

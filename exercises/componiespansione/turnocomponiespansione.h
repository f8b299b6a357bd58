#pragma once
// The rules of composing subject, predicate and expansion: one record of the compose list as
// three cards in a shuffled row under three targets. With the mouse any card goes on any target
// in any order and only the completed sentence counts; by scanning the targets are filled from
// left to right, one highlight on the target to fill and one on the cards still in play, and
// every right placement counts. The sentences completed since the last reset are kept for the
// screen's list. Qt Core only: the screens render this state.

#include "exercises/comune/turnobase.h"

#include <QString>
#include <QStringList>
#include <array>

class TurnoComponiEspansione : public TurnoBase
{
    Q_OBJECT
  public:
    static constexpr int kParti = 3;

    // The titles of the three targets, as the screens show them and the error lines quote them.
    static QString titolo(int bersaglio);
    static QString titoloReport();
    // The report line of a wrong drop (mouse) or a wrong select (scanning).
    static QString rigaErroreTrascina(const QString &carta, int bersaglio);
    static QString rigaErroreSeleziona(const QString &carta, int bersaglio);

    // `scansione`: the rules of the scanning screen; otherwise those of the mouse screen.
    TurnoComponiEspansione(const QList<Frase> &frasi, Casuale &casuale, bool scansione,
                           QObject *parent = nullptr);

    void NuovoTurno() override;
    // Gives each card a column of the row: one of the six orders, each as likely.
    void ScombiccheraPosti();

    // Mouse: card `carta` dropped on target `bersaglio`. False when nothing happened.
    bool trascina(int carta, int bersaglio);
    // Scanning: Select on the highlighted card; once the sentence is complete, Select, Next and
    // Previous start the next one, while the automatic step stands still.
    void Confermato() override;
    void successivo() override;
    void precedente() override;

    // "Azzera conteggio": the list of completed sentences starts again.
    void azzeraCompletate();

    bool scansione() const { return m_scansione; }
    const QString &carta(int i) const { return m_carte.at(size_t(i)); }
    const QString &bersaglio(int i) const { return m_bersagli.at(size_t(i)); }
    // Placed, or out of play from the start (mouse: an empty part); a mouse screen disables it.
    bool posta(int i) const { return m_poste.at(size_t(i)); }
    // Column c of the card row (0: left) holds card OrdinePosti(c).
    qint16 OrdinePosti(int colonna) const { return m_ordinePosti.at(size_t(colonna)); }
    int colonnaCarta(int carta) const;
    qint16 PartiInserite() const { return m_partiInserite; }
    // Scanning: the column of the highlighted card.
    qint16 IndiceScansione() const { return m_indiceScansione; }
    // Scanning: the two highlight frames are shown.
    bool evidenziatoriVisibili() const { return m_evidenziatoriVisibili; }
    // Mouse: the background of the screen for this turn, packed.
    quint32 sfondo() const { return m_sfondo; }
    const QStringList &completate() const { return m_completate; }
    bool completo() const { return avantiAcceso(); }

  private:
    // Steps the highlight `verso` (+1 right, -1 left) to the next column whose card is in play.
    void sposta(int verso);
    void completa();
    QString rigaFrase() const;

    bool m_scansione;
    // The record of the turn as loaded: the sentence the report and the list record.
    std::array<QString, kParti> m_parti;
    std::array<QString, kParti> m_carte;
    std::array<QString, kParti> m_bersagli;
    std::array<bool, kParti> m_poste{};
    std::array<qint16, kParti> m_ordinePosti{{0, 1, 2}};
    qint16 m_partiInserite = 0;
    qint16 m_indiceScansione = 0;
    bool m_evidenziatoriVisibili = false;
    quint32 m_sfondo;
    QStringList m_completate;
};

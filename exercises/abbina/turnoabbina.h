#pragma once
// The rules of the matching exercise, shared by its mouse screen and its scanning screen: a
// board of three to nine rows, each row the predicate of one record and the subjects of the
// same records shuffled over the rows in the left column. The pupil pairs each subject with its
// own predicate; a right pair joins into the whole sentence. Pairs are told by record, never by
// text, and a board never holds two records with the same subject or the same predicate, so that
// every pair that reads right is right. Qt Core only: the screens render this state.

#include "core/scansionegruppi.h"
#include "exercises/comune/turnobase.h"

#include <QString>
#include <QVector>
#include <array>

class TurnoAbbina : public TurnoBase
{
    Q_OBJECT
  public:
    static constexpr int kRighe = 9;
    static constexpr int kMinimoRighe = 3;
    // Group scanning takes boards of at least so many rows, in groups of so many rows.
    static constexpr int kMinimoGruppi = 6;
    static constexpr int kRighePerGruppo = 3;

    static QString titoloReport();

    // `scansione`: the rules of the scanning screen (subjects in order from the top row, the
    // joined sentence written into the subject's card).
    TurnoAbbina(const QList<Frase> &frasi, Casuale &casuale, bool scansione,
                QObject *parent = nullptr);

    // Group scanning over the rows (manual and automatic scanning), on a board of at least
    // kMinimoGruppi rows, from the next board on, with the way out of a group or without; off,
    // single scanning.
    void impostaGruppi(bool gruppi, bool conUscita = false);
    const ScansioneGruppi &gruppi() const { return m_gruppi; }
    // Group scanning: the group of rows highlighted whole, as a group or as its way out (-1: none,
    // or a row within it).
    int gruppoEvidenziato() const;

    // A new board: its colour, its records, its shuffle; "avanti" out.
    void NuovoTurno() override;
    // Puts every shown card on one shown row, in random order.
    void ScombiccheraPosti();

    // The rows the teacher asks for, 3..9, from the next board on: the board in play keeps its
    // own, so the rows matched never run past the rows shown.
    void setNumeroRighe(int n);
    qint16 NumeroRighe() const { return m_numeroRighe; }
    // The rows of the board in play: NumeroRighe, or fewer on a short list.
    int righe() const { return m_righe; }
    qint16 RigheCompletate() const { return m_righeCompletate; }
    // The record behind card and row i, 0-based (-1: none, on a list with fewer than nine usable
    // records).
    int estratto(int i) const { return m_estratti.at(size_t(i)); }
    // Scanning: the card that stands on row `riga`.
    int OrdineSoggetti(int riga) const { return m_ordineSoggetti.at(size_t(riga)); }
    // The row on which card i stands; -1 for a hidden card.
    int rigaDellaCarta(int carta) const { return m_rigaDellaCarta.at(size_t(carta)); }
    bool abbinata(int i) const { return m_abbinate.at(size_t(i)); }
    QString testoCarta(int i) const;
    QString testoRiga(int i) const;
    // The joined sentence of record i of the board: subject, blank, predicate.
    QString frase(int i) const;

    // Scanning: the highlighted row, and the card of the subject to place (-1: none).
    qint16 IndiceScansione() const { return m_indiceScansione; }
    int soggettoCorrente() const;
    bool evidenziatoriVisibili() const;
    // The board's background, a packed colour.
    quint32 coloreSfondo() const { return m_coloreSfondo; }
    bool completo() const { return avantiAcceso(); }

    // Mouse: card `carta` dropped on row `riga`. False when nothing happened.
    bool trascina(int carta, int riga);
    // Scanning: the highlighted row for the current subject; on a complete board the next one.
    void Confermato() override;
    // Scanning keys: the next or the previous row; on a complete board the next one.
    void successivo() override;
    void precedente() override;

    QString avvisoNessunaFrase() const override;

  protected:
    // A board of several pairs, drawn blindly.
    bool unaFraseAlTurno() const override { return false; }

  private:
    // The highlight follows the group scanning onto a row within a group.
    void seguiGruppi();
    int estrai();
    void muovi(int verso);
    // Select on row `riga` for the current subject.
    void scegli(int riga);
    bool rigaInGioco(int riga) const { return riga < m_righe && !abbinata(riga); }

    bool m_scansione;
    bool m_conGruppi = false;
    bool m_conUscita = false;
    ScansioneGruppi m_gruppi;
    qint16 m_numeroRighe = kRighe;
    int m_righe = 0;
    // Records drawn for the board in play: nine, or fewer on a short list.
    int m_estrattiUsati = 0;
    qint16 m_righeCompletate = 0;
    qint16 m_indiceScansione = 0;
    quint32 m_coloreSfondo = 0;
    std::array<int, kRighe> m_estratti{};
    std::array<QString, kRighe> m_soggetti;
    std::array<QString, kRighe> m_predicati;
    std::array<int, kRighe> m_ordineSoggetti{};
    std::array<int, kRighe> m_rigaDellaCarta{};
    std::array<bool, kRighe> m_abbinate{};
};

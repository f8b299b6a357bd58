#pragma once
// "La classe": the class at a glance over a period. One row per pupil of the class, one column
// per exercise the class worked on in the period and a total: the sentences done, the share right
// at the first try and its trend against the period of the same length just before. Computed
// from the turns as the store gives them; Qt Core only.

#include "archivio/andamento.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

// One turn of a pupil, as the class view needs it.
struct TurnoClasse {
    QUuid alunno;
    QString esercizio;
    bool giusto = false; // right at the first try
    qint64 quando = 0;
};

// A pupil of the class, whether they worked or not.
struct AlunnoClasse {
    QUuid chiave;
    QString nome;
    QString classe;
};

enum class Tendenza {
    Nessuna, // no turns in one of the two periods: nothing to compare
    Su,
    Giu,
    Uguale,
};

struct CellaClasse {
    int turni = 0;
    int giusti = 0;
    int turniPrima = 0; // in the period before
    int giustiPrima = 0;

    // A trend is shown when the shares differ by at least this much.
    static constexpr double kSoglia = 0.05;

    bool vuota() const { return turni == 0; }
    double quota() const { return turni ? double(giusti) / turni : 0; }
    double quotaPrima() const { return turniPrima ? double(giustiPrima) / turniPrima : 0; }
    Tendenza tendenza() const;
    // "▲", "▼", "=" or nothing.
    QString simboloTendenza() const;
    // The share as the table writes it: "75 %" (empty for an empty cell).
    QString testoQuota() const;
};

struct RigaClasse {
    AlunnoClasse alunno;
    QList<CellaClasse> celle; // one per exercise column
    CellaClasse totale;
    bool haLavorato() const { return !totale.vuota(); }
};

class TabellaClasse
{
  public:
    // The period of the same length that ends the day before `periodo` begins.
    static Periodo periodoPrecedente(const Periodo &periodo);

    // `alunni`: the pupils of the class; `turni`: theirs in the period and in the one before
    // (others are left out); `ordineEsercizi`: the exercises in the menu's order, which the
    // columns follow (others after them, by name).
    static TabellaClasse calcola(const QList<AlunnoClasse> &alunni, const QList<TurnoClasse> &turni,
                                 const Periodo &periodo, const QStringList &ordineEsercizi);

    const QStringList &esercizi() const { return m_esercizi; }
    const QList<RigaClasse> &righe() const { return m_righe; }
    // The column of the total, after the exercises'.
    int colonnaTotale() const { return int(m_esercizi.size()); }
    const CellaClasse &cella(int riga, int colonna) const;

    // The rows by the pupils' names (colonna -1), by an exercise's column or by the total: by
    // the share right at the first try, then by the sentences done; empty cells always last.
    void ordinaRighe(int colonna, Qt::SortOrder ordine);
    // The exercises' columns by one pupil's cells, as the rows are sorted; the total stays last.
    void ordinaColonne(int riga, Qt::SortOrder ordine);

  private:
    QStringList m_esercizi;
    QList<RigaClasse> m_righe;
};

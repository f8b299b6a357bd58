#pragma once
// The steps and pages of "Chi lavora oggi?" for a school: when the pupils are of several
// classes and do not stand on one page with the guest, the classes come first (and the guest with
// them); then the pupils of the class chosen. A step of more than 12 choices goes in pages of 10,
// each led by "Avanti" and "Indietro"; "Indietro" on a class's first page goes back to the classes.
// The choices stand in rows of 3 on a page of more than 5, and rows are the groups of group
// scanning. Qt Core only: the screen draws the page it gives.

#include <QList>
#include <QString>
#include <QStringList>

class PagineChiLavora
{
  public:
    static constexpr int kMassimoPerPagina = 12;
    static constexpr int kPerPagina = 10; // the pupils or classes of a page led by the two
    static constexpr int kColonne = 3;
    static constexpr int kColonneMassimeInColonna = 5; // up to 5 choices stand in one column

    enum class Tipo { Alunno, Classe, Ospite, Avanti, Indietro };
    struct Voce {
        Tipo tipo;
        int indice = -1; // the pupil's index, or the class's
        QString testo;
    };

    // The class of each pupil, in the order they are shown ("" : none).
    explicit PagineChiLavora(const QStringList &classiDegliAlunni);

    bool conClassi() const { return m_classi.size() > 1; }
    const QStringList &classi() const { return m_classi; }
    // The class whose pupils are shown (-1: the classes are shown).
    int classe() const { return m_classe; }
    int pagina() const { return m_pagina; }
    int pagine() const;
    const QList<Voce> &voci() const { return m_voci; }

    // Acting on choice i of the page: a class opens it, "Avanti"/"Indietro" turn the page.
    // True when the page changed; a pupil or the guest change nothing.
    bool scegli(int i);
    // Rows of the page, as lists of the indices of its choices.
    QList<QList<int>> righe() const;
    int colonne() const;
    // The choice above or below choice `voce` in the page's grid, in the same column; past the
    // edge, the other end of that column.
    int sopraSotto(int voce, bool giu) const;

    // The presses a manual-scanning pupil needs, with group scanning, from the first page to
    // pupil `alunno` and the choice of them: select a row, next within it, select.
    int pressioniPer(int alunno) const;

  private:
    QList<int> elementi() const; // the indices of the step's pupils or classes
    void componi();

    QStringList m_classiDegliAlunni;
    QStringList m_classi;
    int m_classe = -1;
    int m_pagina = 0;
    QList<Voce> m_voci;
};

/*
 * Divides the pupils, their classes and the guest into pages of choices and moves between them.
 * The state is the open class (negative while the classes are listed) and the page; from these
 * componi() rebuilds the entries shown, which the layout methods and scegli() then read. A pupil
 * is known only by position in the list given to the constructor. Every change of class or page
 * must be followed by componi(), or the entries belong to the old page.
 */
#include "paginechilavora.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {
// The label is for display only; in the lists a pupil without a class keeps the empty string,
// which is what gets compared.
QString nomeClasse(const QString &classe)
{
    return classe.isEmpty() ? QStringLiteral("Senza classe") : classe;
}
} // namespace

PagineChiLavora::PagineChiLavora(const QStringList &classiDegliAlunni)
    : m_classiDegliAlunni(classiDegliAlunni)
{
    for (const QString &c : classiDegliAlunni)
        if (!m_classi.contains(c))
            m_classi << c;
    // By name, numbers as numbers ("2A" before "10A"), and the pupils without a class last:
    // the pupils come by name, and the classes do not follow their first pupil about.
    QCollator italiano{QLocale(QLocale::Italian, QLocale::Italy)};
    italiano.setCaseSensitivity(Qt::CaseInsensitive);
    italiano.setNumericMode(true);
    std::stable_sort(m_classi.begin(), m_classi.end(), [&](const QString &a, const QString &b) {
        // An empty name sorts after a filled one, and two empty names count as equal, which keeps
        // the ordering valid for the sort.
        if (a.isEmpty() || b.isEmpty())
            return !a.isEmpty() && b.isEmpty();
        return italiano.compare(a, b) < 0;
    });
    // Pupils and the guest that stand on one page need no step of classes.
    if (classiDegliAlunni.size() + 1 <= kMassimoPerPagina)
        m_classi = QStringList{m_classi.value(0)};
    // Class 0 is opened at once, so that elementi() lists pupils and not classes.
    if (!conClassi())
        m_classe = 0;
    componi();
}

// The numbers are positions in the class list while no class is open, otherwise positions in the
// pupil list; -1 is the guest. Inside a class the guest is not offered.
QList<int> PagineChiLavora::elementi() const
{
    QList<int> e;
    if (m_classe < 0) {
        for (int c = 0; c < m_classi.size(); ++c)
            e << c;
        e << -1; // the guest, after the classes
        return e;
    }
    const QString classe = m_classi.value(m_classe);
    for (int a = 0; a < m_classiDegliAlunni.size(); ++a)
        if (!conClassi() || m_classiDegliAlunni.at(a) == classe)
            e << a;
    if (!conClassi())
        e << -1; // with no classes the guest follows the pupils
    return e;
}

// A list within kMassimoPerPagina stays whole; a longer one is cut into pages of kPerPagina,
// rounded up. With 6 a page, 13 elements would give (13 + 5) / 6 = 3. The result is never 0, so
// scegli() can take a remainder by it.
int PagineChiLavora::pagine() const
{
    const int n = int(elementi().size());
    return n <= kMassimoPerPagina ? 1 : (n + kPerPagina - 1) / kPerPagina;
}

void PagineChiLavora::componi()
{
    const QList<int> e = elementi();
    m_voci.clear();
    QList<int> qui = e;
    if (e.size() > kMassimoPerPagina) {
        // The two movement entries come first, so they keep their places even on a shorter last
        // page.
        m_voci << Voce{Tipo::Avanti, -1, QStringLiteral("Avanti")}
               << Voce{Tipo::Indietro, -1, QStringLiteral("Indietro")};
        qui = e.mid(m_pagina * kPerPagina, kPerPagina);
    } else if (m_classe >= 0 && conClassi()) {
        m_voci << Voce{Tipo::Indietro, -1, QStringLiteral("Indietro")};
    }
    // A pupil's entry has no text, because names are not held here; its index tells which pupil it
    // is.
    for (int i : qui) {
        if (i < 0)
            m_voci << Voce{Tipo::Ospite, -1, QStringLiteral("Ospite")};
        else if (m_classe < 0)
            m_voci << Voce{Tipo::Classe, i, nomeClasse(m_classi.at(i))};
        else
            m_voci << Voce{Tipo::Alunno, i, QString()};
    }
}

// True means that the entries were rebuilt. A pupil, the guest or a position out of range gives
// false and changes nothing.
bool PagineChiLavora::scegli(int i)
{
    if (i < 0 || i >= m_voci.size())
        return false;
    const Voce v = m_voci.at(i);
    switch (v.tipo) {
    case Tipo::Classe:
        m_classe = v.indice;
        m_pagina = 0;
        break;
    case Tipo::Avanti:
        m_pagina = (m_pagina + 1) % pagine();
        break;
    case Tipo::Indietro:
        // Back goes to the previous page first, then from a class's first page to the classes, and
        // otherwise round to the last page. On leaving a class the page is already 0, so the
        // classes open at their first page.
        if (m_pagina > 0)
            --m_pagina;
        else if (m_classe >= 0 && conClassi())
            m_classe = -1;
        else
            m_pagina = pagine() - 1;
        break;
    case Tipo::Alunno:
    case Tipo::Ospite:
        return false;
    }
    componi();
    return true;
}

int PagineChiLavora::colonne() const
{
    return m_voci.size() <= kColonneMassimeInColonna ? 1 : kColonne;
}

// Moves within one column and wraps at its ends, also when the last row is short. With 3 columns
// and 8 entries, down from 5 gives 2, and up from 2 gives 5, since 8 does not exist. `voce` must
// be a valid position.
int PagineChiLavora::sopraSotto(int voce, bool giu) const
{
    const int n = int(m_voci.size());
    const int c = colonne();
    if (n == 0)
        return -1;
    if (giu)
        return voce + c < n ? voce + c : voce % c;
    if (voce - c >= 0)
        return voce - c;
    int ultima = voce % c;
    while (ultima + c < n)
        ultima += c;
    return ultima;
}

QList<QList<int>> PagineChiLavora::righe() const
{
    QList<QList<int>> r;
    for (int i = 0; i < m_voci.size(); ++i) {
        if (i % colonne() == 0)
            r.append(QList<int>());
        r.last().append(i);
    }
    return r;
}

// Gives the fewest presses, or -1 when the search does not reach the pupil. It works on copies, so
// this object stays where it is.
int PagineChiLavora::pressioniPer(int alunno) const
{
    // From where this object stands, the cheapest way, found by trying each way in turn: the
    // steps are few, so a search over (class, page) states is small.
    struct Stato {
        int classe, pagina, pressioni;
    };
    const auto costoDi = [](const PagineChiLavora &p, int voce) {
        const int c = p.colonne();
        if (c == 1) // a single column is scanned choice by choice
            return voce + 1;
        // Counts the row, then the place in it, both from 1: with 3 columns, entry 4 costs 2 + 2 =
        // 4.
        return voce / c + 1 + voce % c + 1;
    };
    QList<PagineChiLavora> frontiera{*this};
    QList<int> costi{0};
    int migliore = -1;
    // Bellman-Ford over the few states reached: each pass relaxes every way out.
    for (int passo = 0; passo < 64 && !frontiera.isEmpty(); ++passo) {
        QList<PagineChiLavora> nuova;
        QList<int> nuoviCosti;
        for (int s = 0; s < frontiera.size(); ++s) {
            const PagineChiLavora &p = frontiera.at(s);
            for (int v = 0; v < p.m_voci.size(); ++v) {
                const int costo = costi.at(s) + costoDi(p, v);
                // Every choice adds at least one press, so a way already as dear as the best
                // cannot win. This also ends the circles through Avanti and Indietro once a way is
                // known; before that only the limit of passes does.
                if (migliore >= 0 && costo >= migliore)
                    continue;
                const Voce &voce = p.m_voci.at(v);
                if (voce.tipo == Tipo::Alunno) {
                    if (voce.indice == alunno)
                        migliore = costo;
                    continue;
                }
                PagineChiLavora q = p;
                if (!q.scegli(v))
                    continue;
                bool visto = false;
                // Class and page alone decide what a copy shows, so two copies that agree in both
                // are merged at the lower cost.
                for (int t = 0; t < nuova.size() && !visto; ++t)
                    if (nuova.at(t).m_classe == q.m_classe && nuova.at(t).m_pagina == q.m_pagina) {
                        nuoviCosti[t] = std::min(nuoviCosti.at(t), costo);
                        visto = true;
                    }
                if (!visto) {
                    nuova << q;
                    nuoviCosti << costo;
                }
            }
        }
        frontiera = nuova;
        costi = nuoviCosti;
    }
    return migliore;
}

/*
 * Lays the class table out as CSV, three columns for each exercise and three for the total;
 * headings and cells are produced by separate loops that must keep the same order.
 */
#include "csvclasse.h"

#include "archivio/csv.h"

namespace {
QString parolaTendenza(Tendenza t)
{
    switch (t) {
    case Tendenza::Su:
        return QStringLiteral("in aumento");
    case Tendenza::Giu:
        return QStringLiteral("in calo");
    case Tendenza::Uguale:
        return QStringLiteral("stabile");
    case Tendenza::Nessuna:
        break;
    }
    return {};
}

void aggiungiCella(QStringList &campi, const CellaClasse &c, bool totale)
{
    // Without work an exercise's count stays blank, while the total's is written as 0.
    campi << (c.vuota() && !totale ? QString() : QString::number(c.turni));
    // The share is a fraction: 0.875 is written 87,5. An empty cell has no share to show.
    campi << (c.vuota() ? QString() : Csv::numero(c.quota() * 100, 1));
    campi << parolaTendenza(c.tendenza());
}
} // namespace

QByteArray testoCsvClasse(const TabellaClasse &tabella)
{
    QStringList intestazione{QStringLiteral("Alunno"), QStringLiteral("Classe")};
    // The total joins a copy of the exercises and gets its headings like them: two exercises make
    // 2 + 3 × 3 = 11 columns.
    QStringList colonne = tabella.esercizi();
    colonne << QStringLiteral("Totale");
    for (const QString &e : colonne)
        intestazione << e + QStringLiteral(": frasi")
                     << e + QStringLiteral(": giuste al primo tentativo (%)")
                     << e + QStringLiteral(": tendenza");
    QString testo = Csv::riga(intestazione);
    for (int r = 0; r < tabella.righe().size(); ++r) {
        const RigaClasse &riga = tabella.righe().at(r);
        QStringList campi{riga.alunno.nome, riga.alunno.classe};
        // Up to and including the total's column, to match the last three headings.
        for (int c = 0; c <= tabella.colonnaTotale(); ++c)
            aggiungiCella(campi, tabella.cella(r, c), c == tabella.colonnaTotale());
        testo += Csv::riga(campi);
    }
    return Csv::documento(testo);
}

#pragma once
// "Andamento della classe" as the printing path prints it: the class, the school year, the
// period and the day it was printed, what "giusta al primo tentativo" means, and the class's
// table, a row per pupil, on landscape pages with the heading again at the top of each.

#include "archivio/tabellaclasse.h"
#include "platform/stampa.h"

#include <QDateTime>

class FoglioClasse : public DocumentoStampa
{
  public:
    // `classe`: the class's name, empty for every class.
    FoglioClasse(const TabellaClasse &tabella, const QString &classe, const Periodo &periodo,
                 const QString &descrizionePeriodo, const QDateTime &stampato);

    bool stampa(QPrinter &printer) const override;
    // As stampa; `pagine`, when given, receives the text drawn on each page.
    bool disponi(QPrinter &printer, QList<QStringList> *pagine) const;

    static TestiStampa testi();
    // "Andamento della classe <class> <yyyy-MM-dd HH-mm>.pdf"
    static QString nomePdf(const QString &classe, const QDateTime &quando);
    // What a cell says, in two lines: "12 frasi" and "75 % ▲"; empty for an empty cell.
    static QString testoCella(const CellaClasse &cella);
    // "Anno scolastico 2023/2024", of the period's first day.
    static QString annoScolastico(const Periodo &periodo);
    // The line that says what the figures count.
    static QString legenda();

  private:
    TabellaClasse m_tabella;
    QString m_classe;
    Periodo m_periodo;
    QString m_descrizione;
    QDateTime m_stampato;
};

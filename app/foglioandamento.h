#pragma once
// The progress sheet: a pupil's progress over a period as the printing path prints it, in
// Italian. The pupil, the period and the day it was printed; a line for each exercise (turns,
// right answers, time per sentence) in the colour of its line in the charts; the two charts as the
// teacher sees them; the sessions and the sentences most often wrong, on as many pages as they
// need, with the table's heading again at the top of each page. The charts are drawn for the
// page, as large as the text is wide, whatever the size of the window on the screen.

#include "archivio/alunno.h"
#include "archivio/andamento.h"
#include "platform/stampa.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

struct RiepilogoEsercizio {
    QString esercizio;
    int turni = 0;
    int giusti = 0;
    double tempoMedio = 0; // milliseconds per sentence
};

// The points summed by exercise, in the order of the points.
QList<RiepilogoEsercizio> riepilogaPerEsercizio(const QList<PuntoAndamento> &punti);
// "Componi soggetto/predicato: 12 frasi, 9 giuste (75%), 3,4 secondi per frase"
QString testoRiepilogo(const RiepilogoEsercizio &r);
// All the exercises together, in a sentence: "12 frasi in 3 sessioni, 9 giuste (75%)."
QString testoRiepilogo(const Andamento &andamento);

class FoglioAndamento : public DocumentoStampa
{
  public:
    // The charts span the days from `dal` to `al`, as on the screen.
    FoglioAndamento(const Alunno &alunno, const QString &periodo, const Andamento &andamento,
                    QDate dal, QDate al, const QDateTime &stampato);

    bool stampa(QPrinter &printer) const override;
    // As stampa; `pagine`, when given, receives the text drawn on each page, a line for each line
    // of text and for each row of a table (its cells parted by " | ").
    bool disponi(QPrinter &printer, QList<QStringList> *pagine) const;

    static TestiStampa testi();
    // "Andamento <pupil> <yyyy-MM-dd HH-mm>.pdf"
    static QString nomePdf(const Alunno &alunno, const QDateTime &quando);

  private:
    Alunno m_alunno;
    QString m_periodo;
    Andamento m_andamento;
    QDate m_dal;
    QDate m_al;
    QDateTime m_stampato;
};

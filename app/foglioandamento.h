#pragma once
// The progress sheet: a pupil's progress over a period as the printing path prints it, in
// Italian, as a document a family or the pupil's file keeps. The program, the pupil and their
// class, the school year and the period, the input modes used, the day it was printed; a line
// for each exercise (sentences, right at the first try, mean time per sentence) in the colour of
// its line in the charts; how to read the sheet; the two charts as the teacher sees them, each
// with a legend of its own under it on its page (every name whole, with its marker); the
// sessions and the sentences most often wrong, on as many pages as they need, with the table's
// heading again at the top of each page, and "pagina n di m" under each. The charts are drawn for
// the page, as large as the text is wide, whatever the size of the window on the screen.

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
// "Componi soggetto/predicato: 12 frasi, 9 giuste al primo tentativo (75%), in media 3,4 secondi
// per frase"
QString testoRiepilogo(const RiepilogoEsercizio &r);
// All the exercises together, in a sentence: "12 frasi svolte in 3 sessioni; 9 giuste al primo
// tentativo (75%)."
QString testoRiepilogo(const Andamento &andamento);
// "Ripasso, lista «soggetto/lista.txt»: 12 frasi imparate su 20 proposte."
QString testoRipasso(const RipassoLista &r);
// What "giusta", the time and a session mean, where the numbers are read.
QString comeLeggere();

class Impaginatore;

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

    static TestiStampa testi(const Alunno &alunno);
    // "Andamento <pupil> <class> <yyyy-MM-dd HH-mm>.pdf"
    static QString nomePdf(const Alunno &alunno, const QDateTime &quando);
    // "Giò, classe 3ª B"
    static QString chi(const Alunno &alunno);
    // "Modalità di input: Mouse, Scansione automatica - spazio"
    static QString modalita(const Alunno &alunno, const Andamento &andamento);

  private:
    void componi(Impaginatore &foglio, const QRectF &area, QPrinter &printer) const;

    Alunno m_alunno;
    QString m_periodo;
    Andamento m_andamento;
    QDate m_dal;
    QDate m_al;
    QDateTime m_stampato;
};

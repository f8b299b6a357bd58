/*
 * Turns a pupil's progress over a period into a paged Italian document. Printing enters by stampa,
 * which hands over to disponi; that measures the text area, starts the painter and runs componi
 * twice on the same painter, first to count the pages and then to draw them with the total known.
 * componi puts the content in reading order and takes its sentences from the free functions and
 * static methods here, which need no printer. The object keeps its data by value and componi is
 * const, so both passes lay out the same content.
 */
#include "foglioandamento.h"

#include "app/graficoandamento.h"
#include "app/impaginatore.h"
#include "archivio/andamento.h"
#include "archivio/esportazionecsv.h"

#include <QGraphicsView>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace {

// The report's margins: an inch on every side.
constexpr int kMargine = 1440;

// Fixed to Italian whatever the system's language, so 3.4 is written "3,4"; built at the first
// call and then shared.
const QLocale &italiano()
{
    static const QLocale l(QLocale::Italian, QLocale::Italy);
    return l;
}

// No turns give 0 instead of a division by zero. 9 right out of 12 give 75, 2 out of 3 give 67.
int percento(int giusti, int turni) { return turni ? qRound(100.0 * giusti / turni) : 0; }

QFont arial(qreal punti, bool grassetto = false) { return Impaginatore::arial(punti, grassetto); }

// The milliseconds since the epoch are shown in the computer's local time.
QString data(qint64 ms, const QString &formato)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(formato);
}

} // namespace

// Compares a point with the last entry alone, so the points of one exercise must stand next to
// each other: an exercise met again after another one would get a second entry.
QList<RiepilogoEsercizio> riepilogaPerEsercizio(const QList<PuntoAndamento> &punti)
{
    QList<RiepilogoEsercizio> r;
    for (const PuntoAndamento &p : punti) {
        if (r.isEmpty() || r.last().esercizio != p.esercizio)
            r.append(RiepilogoEsercizio{p.esercizio, 0, 0, 0});
        // Taken after the append, which may move the list's storage.
        RiepilogoEsercizio &e = r.last();
        // The mean of the days weighted by their turns: the mean of all the turns.
        e.tempoMedio = (e.tempoMedio * e.turni + p.tempoMedio * p.turni) / (e.turni + p.turni);
        // Added after the mean, which needs the turns counted before this point: 3000 ms over 2
        // turns and then 6000 ms over 1 give (3000 * 2 + 6000 * 1) / 3 = 4000 ms.
        e.turni += p.turni;
        e.giusti += p.giusti;
    }
    return r;
}

// The singular is for exactly 1, so 0 reads "0 giuste". The mean goes from milliseconds to seconds
// with one decimal.
QString testoRiepilogo(const RiepilogoEsercizio &r)
{
    return QStringLiteral("%1: %2 %3, %4 %5 al primo tentativo (%6%), in media %7 secondi per "
                          "frase")
        .arg(r.esercizio)
        .arg(r.turni)
        .arg(r.turni == 1 ? QStringLiteral("frase") : QStringLiteral("frasi"))
        .arg(r.giusti)
        .arg(r.giusti == 1 ? QStringLiteral("giusta") : QStringLiteral("giuste"))
        .arg(percento(r.giusti, r.turni))
        .arg(italiano().toString(r.tempoMedio / 1000.0, 'f', 1));
}

QString testoRiepilogo(const Andamento &andamento)
{
    int turni = 0;
    int giusti = 0;
    for (const PuntoAndamento &p : andamento.punti) {
        turni += p.turni;
        giusti += p.giusti;
    }
    // Decided on the sentences, not on the sessions: an exercise opened and left with no sentence
    // done still ends here.
    if (turni == 0)
        return QStringLiteral("Nessuna frase svolta in questo periodo.");
    const qsizetype sessioni = andamento.visite.size();
    return QStringLiteral("%1 %2 in %3 %4; %5 %6 al primo tentativo (%7%).")
        .arg(turni)
        .arg(turni == 1 ? QStringLiteral("frase svolta") : QStringLiteral("frasi svolte"))
        .arg(sessioni)
        .arg(sessioni == 1 ? QStringLiteral("sessione") : QStringLiteral("sessioni"))
        .arg(giusti)
        .arg(giusti == 1 ? QStringLiteral("giusta") : QStringLiteral("giuste"))
        .arg(percento(giusti, turni));
}

QString comeLeggere()
{
    return QStringLiteral("Una frase è contata come giusta quando è stata risolta al primo "
                          "tentativo, senza errori; ogni frase si conclude comunque con la "
                          "risposta giusta. Il tempo è la media dei secondi impiegati per ogni "
                          "frase. Una sessione è ogni volta che l'alunno ha aperto un esercizio.");
}

QString FoglioAndamento::chi(const Alunno &alunno)
{
    return alunno.classe.isEmpty()
               ? alunno.nome
               : QStringLiteral("%1, classe %2").arg(alunno.nome, alunno.classe);
}

QString FoglioAndamento::modalita(const Alunno &alunno, const Andamento &andamento)
{
    // The modes of the period's sessions, the most used first; the pupil's own without any.
    QList<QPair<ModoInput, int>> usate;
    // Counts the sessions by mode; a mode enters the list where it is first met.
    for (const RigaVisita &v : andamento.visite) {
        auto i = std::find_if(usate.begin(), usate.end(),
                              [&](const auto &u) { return u.first == v.visita.modo; });
        if (i == usate.end())
            usate.append({v.visita.modo, 1});
        else
            ++i->second;
    }
    // Stable, so modes used equally often keep the order in which the sessions first show them:
    // with two sessions each, the one met first is named first.
    std::stable_sort(usate.begin(), usate.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList nomi;
    for (const auto &u : usate)
        nomi << nomeModo(u.first);
    if (nomi.isEmpty())
        nomi << nomeModo(ModoInput(alunno.impostazioni.ModalitaInput));
    return QStringLiteral("Modalità di input: ") + nomi.join(QStringLiteral(", "));
}

// The two counts agree separately, each with its own word: 1 learned out of 5 reads "1 frase
// imparata su 5 proposte".
QString testoRipasso(const RipassoLista &r)
{
    return QStringLiteral("Ripasso, lista «%1»: %2 su %3 %4.")
        .arg(nomeLista(r.lista))
        .arg(r.imparate == 1 ? QStringLiteral("1 frase imparata")
                             : QStringLiteral("%1 frasi imparate").arg(r.imparate))
        .arg(r.viste)
        .arg(r.viste == 1 ? QStringLiteral("proposta") : QStringLiteral("proposte"));
}

FoglioAndamento::FoglioAndamento(const Alunno &alunno, const QString &periodo,
                                 const Andamento &andamento, QDate dal, QDate al,
                                 const QDateTime &stampato)
    : m_alunno(alunno), m_periodo(periodo), m_andamento(andamento), m_dal(dal), m_al(al),
      m_stampato(stampato)
{}

// The texts are matched to the fields of TestiStampa by position. The last one is returned with
// its markers unfilled, %1 for the file's name and %2 for the folder.
TestiStampa FoglioAndamento::testi(const Alunno &alunno)
{
    const QString di = alunno.classe.isEmpty()
                           ? alunno.nome
                           : QStringLiteral("%1 (%2)").arg(alunno.nome, alunno.classe);
    return {QStringLiteral("Lessivo – Andamento di %1").arg(di),
            QStringLiteral("La stampa dell'andamento non è riuscita."),
            QStringLiteral("Vuoi salvare l'andamento come file PDF?"),
            QStringLiteral("Salva l'andamento"),
            QStringLiteral("L'andamento è stato salvato nel file PDF \"%1\" nella cartella "
                           "\"%2\".")};
}

QString FoglioAndamento::nomePdf(const Alunno &alunno, const QDateTime &quando)
{
    // The class tells apart two pupils of the same name.
    QString nome = QStringLiteral("Andamento ");
    const QString di = testoPerNomeFile(alunno.nome + u' ' + alunno.classe);
    // With no text left for the pupil, the date follows "Andamento " directly, without a double
    // space.
    if (!di.isEmpty())
        nome += di + u' ';
    // Hours and minutes are parted by a hyphen because Windows does not allow a colon in a file
    // name.
    return nome + quando.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".pdf");
}

bool FoglioAndamento::stampa(QPrinter &printer) const { return disponi(printer, nullptr); }

bool FoglioAndamento::disponi(QPrinter &printer, QList<QStringList> *pagine) const
{
    // Set before the text area is measured: the painter's origin is then the corner of the paper,
    // and the margins count from its edge.
    printer.setFullPage(true);
    const QRectF area = rettangoloTesto(printer, kMargine, kMargine, kMargine, kMargine);
    // Margins larger than the paper leave nothing to write on; leaving here, before the painter
    // begins, starts no print job.
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QString piede = QStringLiteral("Andamento di %1").arg(chi(m_alunno));
    // Laid out once to count the pages, for "pagina 1 di 2".
    Impaginatore conta(painter, printer, area, piede, nullptr);
    // Needed before componi, so that the first pass only counts. This pass also gets no `pagine`,
    // or the text of the pages would be listed twice.
    conta.soloConta();
    componi(conta, area, printer);
    Impaginatore foglio(painter, printer, area, piede, pagine);
    // Given before the second componi, since the foot of the first page already needs the total.
    // The count holds because both passes share painter, area and foot.
    foglio.impostaTotale(conta.numero());
    componi(foglio, area, printer);
    // After a failed layout end() is not reached here; the painter's destructor closes it, and the
    // result is false.
    return foglio.riuscito() && painter.end();
}

// Runs once to count and once to draw, so nothing in it may depend on which pass it is: a
// difference in height could make "pagina 1 di 2" wrong.
void FoglioAndamento::componi(Impaginatore &foglio, const QRectF &area, QPrinter &printer) const
{
    foglio.paragrafo(QStringLiteral("Lessivo – Andamento di %1").arg(chi(m_alunno)),
                     arial(16, true));
    foglio.paragrafo(m_periodo, arial(11), 4);
    foglio.paragrafo(modalita(m_alunno, m_andamento), arial(11), 2);
    foglio.paragrafo(QStringLiteral("Stampato il %1 alle %2")
                         .arg(m_stampato.toString(QStringLiteral("dd/MM/yyyy")),
                              m_stampato.toString(QStringLiteral("HH:mm"))),
                     arial(9), 2);

    const QList<RiepilogoEsercizio> esercizi = riepilogaPerEsercizio(m_andamento.punti);
    foglio.paragrafo(testoRiepilogo(m_andamento), arial(11, true), 12);
    for (const RiepilogoEsercizio &r : esercizi)
        foglio.paragrafo(testoRiepilogo(r), arial(10), 3, GraficoAndamento::colore(r.esercizio));
    foglio.paragrafo(QStringLiteral("Come leggere questo foglio"), arial(10, true), 10);
    foglio.paragrafo(comeLeggere(), arial(9), 2);
    for (const RipassoLista &r : m_andamento.ripasso)
        foglio.paragrafo(testoRipasso(r), arial(10), 3);

    // Without points there are no charts and no legend; the two tables' sections still follow.
    if (!esercizi.isEmpty()) {
        // Charts of their own, never shown, in the size that gives their text the size of the
        // sheet's small print once drawn across the page.
        GraficoAndamento grafico(Qt::Vertical);
        // Set before show(), so the widget is laid out as a shown one while no window appears.
        grafico.setAttribute(Qt::WA_DontShowOnScreen);
        grafico.mostra(m_andamento.punti, m_dal, m_al);
        // From printer dots to pixels at 96 per inch: 8400 dots at 1200 per inch are 7 inches, so
        // 672 pixels. The height is two fifths of that, 268.
        const int larghezza = qRound(area.width() * 96 / printer.logicalDpiX());
        const QList<QGraphicsView *> viste = grafico.viste();
        for (QGraphicsView *v : viste)
            v->setFixedSize(larghezza, larghezza * 2 / 5);
        // Comes after the sizes are fixed, so the charts are laid out at the size they are drawn
        // in.
        grafico.show();
        // Each chart with a legend of its own, on its page: the names whole, the markers and
        // colours of its lines.
        QList<VoceLegenda> legenda;
        for (const QString &e : grafico.legenda())
            legenda.append({GraficoAndamento::segno(e, 96), e});
        // The views are used while `grafico`, which handed them out, still exists; it goes at the
        // end of this block.
        for (QGraphicsView *v : viste)
            foglio.grafico(v, legenda);
    }

    // A table's title stays with its first rows.
    const double titoloERighe = foglio.punti(14 + 16 + 3 * 14);
    // 72 points in all, an inch: the title's 14 and 16, then three rows of 14. Asked before the
    // title is placed, because afterwards it could no longer move to the next page with its rows.
    foglio.spazio(titoloERighe);
    foglio.paragrafo(QStringLiteral("Sessioni"), arial(12, true), 14);
    if (m_andamento.visite.isEmpty()) {
        foglio.paragrafo(QStringLiteral("Nessuna sessione in questo periodo."), arial(10), 3);
    } else {
        const QString giorno = QStringLiteral("dd/MM/yyyy HH:mm");
        QList<QStringList> righe;
        for (const RigaVisita &v : m_andamento.visite) {
            // 0 when the session has no end to show; its cell then stays empty.
            const qint64 fine = v.fine();
            // A session from 10:05 to 10:20 shows "10:20" as its end; one that passes midnight
            // shows the date as well.
            const bool stessoGiorno = QDateTime::fromMSecsSinceEpoch(fine).date() ==
                                      QDateTime::fromMSecsSinceEpoch(v.visita.inizio).date();
            righe << QStringList{v.visita.esercizio, data(v.visita.inizio, giorno),
                                 fine ? data(fine, stessoGiorno ? QStringLiteral("HH:mm") : giorno)
                                      : QString(),
                                 QString::number(v.turni), QString::number(v.giusti)};
        }
        foglio.avanza(foglio.punti(4));
        // The widths are shares of the table and add up to 1. The cells of `righe` follow this
        // order.
        foglio.tabella({{QStringLiteral("Esercizio"), 0.38, false},
                        {QStringLiteral("Inizio"), 0.20, false},
                        {QStringLiteral("Fine"), 0.12, false},
                        {QStringLiteral("Frasi svolte"), 0.13, true},
                        {QStringLiteral("Giuste al primo tentativo"), 0.17, true}},
                       righe);
    }

    foglio.spazio(titoloERighe);
    foglio.paragrafo(QStringLiteral("Frasi sbagliate più spesso"), arial(12, true), 14);
    if (m_andamento.frasi.isEmpty()) {
        foglio.paragrafo(QStringLiteral("Nessuna frase sbagliata in questo periodo."), arial(10),
                         3);
    } else {
        QList<QStringList> righe;
        for (const FraseSbagliata &f : m_andamento.frasi)
            righe << QStringList{f.frase, f.esercizio, QString::number(f.sbagliate),
                                 QString::number(f.turni), QString::number(f.errati)};
        foglio.avanza(foglio.punti(4));
        // Again shares that add up to 1, in the order of the cells above.
        foglio.tabella({{QStringLiteral("Frase"), 0.37, false},
                        {QStringLiteral("Esercizio"), 0.27, false},
                        {QStringLiteral("Volte con errori"), 0.12, true},
                        {QStringLiteral("Volte proposta"), 0.12, true},
                        {QStringLiteral("Errori in tutto"), 0.12, true}},
                       righe);
    }
    // Must come last: disponi reads the page count and the outcome after it.
    foglio.fine();
}

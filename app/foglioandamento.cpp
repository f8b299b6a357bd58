#include "foglioandamento.h"

#include "app/graficoandamento.h"
#include "archivio/andamento.h"

#include <QChartView>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// The report's margins: an inch on every side.
constexpr int kMargine = 1440;

const QLocale &italiano()
{
    static const QLocale l(QLocale::Italian, QLocale::Italy);
    return l;
}

int percento(int giusti, int turni) { return turni ? qRound(100.0 * giusti / turni) : 0; }

QFont arial(qreal punti, bool grassetto = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QString data(qint64 ms, const QString &formato)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(formato);
}

struct Colonna {
    QString titolo;
    double quota; // of the width
    bool numero;
};

// Lays the sheet out from the top of the page down, turning the page when the next piece does
// not fit; every page ends with its number under the text.
class Impaginatore
{
  public:
    Impaginatore(QPainter &painter, QPrinter &printer, const QRectF &area, const QString &piede,
                 QList<QStringList> *pagine)
        : m_painter(painter), m_printer(printer), m_area(area), m_piede(piede), m_pagine(pagine),
          m_y(area.top())
    {
        if (m_pagine) {
            m_pagine->clear();
            m_pagine->append(QStringList());
        }
    }

    double larghezza() const { return m_area.width(); }
    double punti(double p) const { return p * m_printer.logicalDpiY() / 72.0; }
    bool riuscito() const { return m_riuscito; }

    // Makes room for `altezza`, on a new page when this one has not enough left; false when the
    // page could not be turned.
    bool spazio(double altezza)
    {
        if (!m_riuscito)
            return false;
        if (m_y + altezza <= m_area.bottom() || m_y == m_area.top())
            return true;
        piede();
        if (!m_printer.newPage())
            return m_riuscito = false;
        ++m_numero;
        if (m_pagine)
            m_pagine->append(QStringList());
        m_y = m_area.top();
        return true;
    }
    void avanza(double altezza) { m_y += altezza; }

    // A paragraph across the width, wrapped, after `prima` points of space; `quadratino`, when
    // valid, is drawn before it, the size of a capital.
    void paragrafo(const QString &testo, const QFont &font, double prima = 0,
                   const QColor &quadratino = QColor())
    {
        const QFontMetricsF m(font, &m_printer);
        const double rientro = quadratino.isValid() ? m.height() * 1.2 : 0;
        const QRectF misura =
            m.boundingRect(QRectF(0, 0, larghezza() - rientro, 1e9), Qt::TextWordWrap, testo);
        if (!spazio(punti(prima) + misura.height()))
            return;
        if (m_y > m_area.top())
            m_y += punti(prima);
        if (quadratino.isValid()) {
            const double lato = m.capHeight();
            m_painter.fillRect(QRectF(m_area.left(), m_y + m.ascent() - lato, lato, lato),
                               quadratino);
        }
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_area.left() + rientro, m_y, misura.width(), misura.height()),
                           Qt::TextWordWrap, testo);
        m_y += misura.height();
        scrivi(testo);
    }

    // The chart as its view shows it, across the width, as high as its shape asks.
    void grafico(QChartView *vista)
    {
        const QSize dimensione = vista->viewport()->size();
        if (dimensione.isEmpty())
            return;
        const double altezza = larghezza() * dimensione.height() / dimensione.width();
        if (!spazio(punti(8) + altezza))
            return;
        if (m_y > m_area.top())
            m_y += punti(8);
        vista->render(&m_painter, QRectF(m_area.left(), m_y, larghezza(), altezza), QRect(),
                      Qt::KeepAspectRatio);
        m_y += altezza;
        scrivi(QStringLiteral("[%1]").arg(vista->chart()->title()));
    }

    // A table with its heading row, again at the top of each new page.
    void tabella(const QList<Colonna> &colonne, const QList<QStringList> &righe)
    {
        const QFont normale = arial(9);
        const QFont grassetto = arial(9, true);
        QStringList titoli;
        for (const Colonna &c : colonne)
            titoli << c.titolo;
        const double intestazione = altezzaRiga(colonne, titoli, grassetto);
        bool conIntestazione = false;
        for (const QStringList &r : righe) {
            const double h = altezzaRiga(colonne, r, normale);
            const double prima = m_y;
            if (!spazio(h + (conIntestazione ? 0 : intestazione)))
                return;
            // A new page, or the first row: the heading first.
            if (!conIntestazione || m_y < prima) {
                disegnaRiga(colonne, titoli, grassetto, intestazione, QColor(0xe6, 0xe6, 0xe6));
                conIntestazione = true;
            }
            disegnaRiga(colonne, r, normale, h, QColor());
        }
    }

    // The last page's number.
    void fine() { piede(); }

  private:
    double padding() const { return punti(2.5); }

    double altezzaRiga(const QList<Colonna> &colonne, const QStringList &celle,
                       const QFont &font) const
    {
        const QFontMetricsF m(font, &m_printer);
        double h = m.height();
        for (int i = 0; i < colonne.size(); ++i) {
            const double w = larghezza() * colonne.at(i).quota - 2 * padding();
            h = std::max(
                h, m.boundingRect(QRectF(0, 0, w, 1e9), Qt::TextWordWrap, celle.value(i)).height());
        }
        return h + 2 * padding();
    }

    void disegnaRiga(const QList<Colonna> &colonne, const QStringList &celle, const QFont &font,
                     double altezza, const QColor &sfondo)
    {
        const QRectF riga(m_area.left(), m_y, larghezza(), altezza);
        if (sfondo.isValid())
            m_painter.fillRect(riga, sfondo);
        m_painter.setFont(font);
        m_painter.setPen(QPen(QColor(0x99, 0x99, 0x99), punti(0.5)));
        m_painter.drawLine(riga.bottomLeft(), riga.bottomRight());
        if (sfondo.isValid())
            m_painter.drawLine(riga.topLeft(), riga.topRight());
        m_painter.setPen(Qt::black);
        double x = m_area.left();
        for (int i = 0; i < colonne.size(); ++i) {
            const double w = larghezza() * colonne.at(i).quota;
            const QRectF dentro(x + padding(), m_y + padding(), w - 2 * padding(),
                                altezza - 2 * padding());
            m_painter.drawText(dentro,
                               Qt::TextWordWrap | Qt::AlignTop |
                                   (colonne.at(i).numero ? Qt::AlignRight : Qt::AlignLeft),
                               celle.value(i));
            x += w;
        }
        m_y += altezza;
        scrivi(celle.join(QStringLiteral(" | ")));
    }

    void piede()
    {
        const QFont font = arial(8);
        const QFontMetricsF m(font, &m_printer);
        m_painter.setFont(font);
        m_painter.setPen(QColor(0x55, 0x55, 0x55));
        const QRectF sotto(m_area.left(), m_area.bottom() + m.height(), larghezza(), m.height());
        m_painter.drawText(sotto, Qt::AlignHCenter | Qt::AlignTop,
                           QStringLiteral("%1 - pagina %2").arg(m_piede).arg(m_numero));
    }

    void scrivi(const QString &testo)
    {
        if (m_pagine)
            m_pagine->last().append(testo);
    }

    QPainter &m_painter;
    QPrinter &m_printer;
    QRectF m_area;
    QString m_piede;
    QList<QStringList> *m_pagine;
    double m_y;
    int m_numero = 1;
    bool m_riuscito = true;
};

} // namespace

QList<RiepilogoEsercizio> riepilogaPerEsercizio(const QList<PuntoAndamento> &punti)
{
    QList<RiepilogoEsercizio> r;
    for (const PuntoAndamento &p : punti) {
        if (r.isEmpty() || r.last().esercizio != p.esercizio)
            r.append(RiepilogoEsercizio{p.esercizio, 0, 0, 0});
        RiepilogoEsercizio &e = r.last();
        // The mean of the days weighted by their turns: the mean of all the turns.
        e.tempoMedio = (e.tempoMedio * e.turni + p.tempoMedio * p.turni) / (e.turni + p.turni);
        e.turni += p.turni;
        e.giusti += p.giusti;
    }
    return r;
}

QString testoRiepilogo(const RiepilogoEsercizio &r)
{
    return QStringLiteral("%1: %2 %3, %4 %5 (%6%), %7 secondi per frase")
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
    if (turni == 0)
        return QStringLiteral("Nessuna frase svolta in questo periodo.");
    const qsizetype sessioni = andamento.visite.size();
    return QStringLiteral("%1 %2 in %3 %4, %5 %6 (%7%).")
        .arg(turni)
        .arg(turni == 1 ? QStringLiteral("frase") : QStringLiteral("frasi"))
        .arg(sessioni)
        .arg(sessioni == 1 ? QStringLiteral("sessione") : QStringLiteral("sessioni"))
        .arg(giusti)
        .arg(giusti == 1 ? QStringLiteral("giusta") : QStringLiteral("giuste"))
        .arg(percento(giusti, turni));
}

FoglioAndamento::FoglioAndamento(const Alunno &alunno, const QString &periodo,
                                 const Andamento &andamento, QDate dal, QDate al,
                                 const QDateTime &stampato)
    : m_alunno(alunno), m_periodo(periodo), m_andamento(andamento), m_dal(dal), m_al(al),
      m_stampato(stampato)
{}

TestiStampa FoglioAndamento::testi()
{
    return {QStringLiteral("Lessivo - andamento"),
            QStringLiteral("La stampa dell'andamento non è riuscita."),
            QStringLiteral("Vuoi salvare l'andamento come file PDF?"),
            QStringLiteral("Salva l'andamento"),
            QStringLiteral("L'andamento è stato salvato nel file PDF \"%1\" nella cartella "
                           "\"%2\".")};
}

QString FoglioAndamento::nomePdf(const Alunno &alunno, const QDateTime &quando)
{
    QString nome = QStringLiteral("Andamento ");
    const QString chi = testoPerNomeFile(alunno.nome);
    if (!chi.isEmpty())
        nome += chi + u' ';
    return nome + quando.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".pdf");
}

bool FoglioAndamento::stampa(QPrinter &printer) const { return disponi(printer, nullptr); }

bool FoglioAndamento::disponi(QPrinter &printer, QList<QStringList> *pagine) const
{
    printer.setFullPage(true);
    const QRectF area = rettangoloTesto(printer, kMargine, kMargine, kMargine, kMargine);
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QString chi = m_alunno.classe.isEmpty()
                            ? m_alunno.nome
                            : QStringLiteral("%1, classe %2").arg(m_alunno.nome, m_alunno.classe);
    Impaginatore foglio(painter, printer, area,
                        QStringLiteral("Andamento di %1").arg(m_alunno.nome), pagine);
    foglio.paragrafo(QStringLiteral("Andamento di %1").arg(chi), arial(16, true));
    foglio.paragrafo(m_periodo, arial(11), 4);
    foglio.paragrafo(QStringLiteral("Stampato il %1 alle %2")
                         .arg(m_stampato.toString(QStringLiteral("dd/MM/yyyy")),
                              m_stampato.toString(QStringLiteral("HH:mm"))),
                     arial(9), 2);

    const QList<RiepilogoEsercizio> esercizi = riepilogaPerEsercizio(m_andamento.punti);
    foglio.paragrafo(testoRiepilogo(m_andamento), arial(11, true), 12);
    for (const RiepilogoEsercizio &r : esercizi)
        foglio.paragrafo(testoRiepilogo(r), arial(10), 3, GraficoAndamento::colore(r.esercizio));

    if (!esercizi.isEmpty()) {
        // Charts of their own, never shown, in the size that gives their text the size of the
        // sheet's small print once drawn across the page.
        GraficoAndamento grafico(Qt::Vertical);
        grafico.setAttribute(Qt::WA_DontShowOnScreen);
        grafico.mostra(m_andamento.punti, m_dal, m_al);
        const int larghezza = qRound(area.width() * 96 / printer.logicalDpiX());
        for (QChartView *v : {grafico.vistaGiusti(), grafico.vistaTempi()})
            v->setFixedSize(larghezza, larghezza * 2 / 5);
        grafico.show();
        foglio.grafico(grafico.vistaGiusti());
        foglio.grafico(grafico.vistaTempi());
    }

    foglio.paragrafo(QStringLiteral("Sessioni"), arial(12, true), 14);
    if (m_andamento.visite.isEmpty()) {
        foglio.paragrafo(QStringLiteral("Nessuna sessione in questo periodo."), arial(10), 3);
    } else {
        const QString giorno = QStringLiteral("dd/MM/yyyy HH:mm");
        QList<QStringList> righe;
        for (const RigaVisita &v : m_andamento.visite) {
            const qint64 fine = v.fine();
            const bool stessoGiorno = QDateTime::fromMSecsSinceEpoch(fine).date() ==
                                      QDateTime::fromMSecsSinceEpoch(v.visita.inizio).date();
            righe << QStringList{v.visita.esercizio, data(v.visita.inizio, giorno),
                                 fine ? data(fine, stessoGiorno ? QStringLiteral("HH:mm") : giorno)
                                      : QString(),
                                 QString::number(v.turni), QString::number(v.giusti)};
        }
        foglio.avanza(foglio.punti(4));
        foglio.tabella({{QStringLiteral("Esercizio"), 0.44, false},
                        {QStringLiteral("Inizio"), 0.22, false},
                        {QStringLiteral("Fine"), 0.14, false},
                        {QStringLiteral("Frasi"), 0.10, true},
                        {QStringLiteral("Giuste"), 0.10, true}},
                       righe);
    }

    foglio.paragrafo(QStringLiteral("Frasi più sbagliate"), arial(12, true), 14);
    if (m_andamento.frasi.isEmpty()) {
        foglio.paragrafo(QStringLiteral("Nessuna frase sbagliata in questo periodo."), arial(10),
                         3);
    } else {
        QList<QStringList> righe;
        for (const FraseSbagliata &f : m_andamento.frasi)
            righe << QStringList{f.frase, f.esercizio, QString::number(f.sbagliate),
                                 QString::number(f.turni), QString::number(f.errati)};
        foglio.avanza(foglio.punti(4));
        foglio.tabella({{QStringLiteral("Frase"), 0.40, false},
                        {QStringLiteral("Esercizio"), 0.30, false},
                        {QStringLiteral("Sbagliata"), 0.10, true},
                        {QStringLiteral("Proposta"), 0.10, true},
                        {QStringLiteral("Tentativi errati"), 0.10, true}},
                       righe);
    }
    foglio.fine();
    return foglio.riuscito() && painter.end();
}

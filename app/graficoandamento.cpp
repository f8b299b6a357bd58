#include "graficoandamento.h"

#include "exercises/registro.h"
#include "platform/schermo.h"

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Told apart also by a reader with the commonest colour blindness, and on a grey printer by
// their lightness.
const QRgb kColori[] = {0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e,
                        0x9467bd, 0x8c564b, 0xe377c2, 0x17becf};

QFont arial(qreal punti, bool grassetto = false)
{
    return Schermo::carattere("Arial", punti, grassetto);
}

// The days that carry a label: each day of a short period, the Mondays of a month or a term, the
// first of the months of a longer one, spaced so that about a dozen labels show.
void etichetta(QCategoryAxis *asse, QDate dal, QDate al)
{
    const qint64 giorni = dal.daysTo(al) + 1;
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    for (const QString &e : asse->categoriesLabels())
        asse->remove(e);
    const auto aggiungi = [&](QDate giorno, const QString &formato) {
        asse->append(italiano.toString(giorno, formato), double(dal.daysTo(giorno)));
    };
    if (giorni <= 14) {
        for (QDate g = dal; g <= al; g = g.addDays(1))
            aggiungi(g, QStringLiteral("dd/MM"));
    } else if (giorni <= 100) {
        const int passo = giorni <= 50 ? 7 : 14;
        QDate g = dal.addDays((8 - dal.dayOfWeek()) % 7);
        for (; g <= al; g = g.addDays(passo))
            aggiungi(g, QStringLiteral("dd/MM"));
    } else {
        const int mesi = int((giorni + 29) / 30);
        const int passo = std::max(1, (mesi + 11) / 12);
        const QString formato = dal.year() == al.year() || giorni <= 366 ? QStringLiteral("MMM")
                                                                         : QStringLiteral("MMM yy");
        QDate g(dal.year(), dal.month(), 1);
        if (g < dal)
            g = g.addMonths(1);
        for (; g <= al; g = g.addMonths(passo))
            aggiungi(g, formato);
    }
}

// From 0 to `massimo` with a label every `passo` (a round step for at most five labels when 0),
// and a little room below and above, so that the points at the ends show whole.
void scala(QValueAxis *asse, double massimo, double passo)
{
    if (passo <= 0)
        for (const double p : {1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 60.0, 120.0, 300.0, 600.0})
            if ((passo = p) * 5 >= massimo)
                break;
    const double cima = std::max(passo, std::ceil(massimo / passo) * passo);
    asse->setTickType(QValueAxis::TicksDynamic);
    asse->setTickAnchor(0);
    asse->setTickInterval(passo);
    asse->setRange(-cima * 0.04, cima * 1.04);
}

} // namespace

QColor GraficoAndamento::colore(const QString &esercizio)
{
    const std::vector<VoceEsercizio> &registro = registroEsercizi();
    for (size_t i = 0; i < registro.size(); ++i)
        if (esercizio == QString::fromUtf8(registro.at(i).titolo))
            return QColor(kColori[i % std::size(kColori)]);
    // An exercise no longer in the menu: a colour of its own name.
    return QColor(kColori[qHash(esercizio) % std::size(kColori)]).darker(140);
}

GraficoAndamento::GraficoAndamento(Qt::Orientation disposizione, QWidget *parent) : QWidget(parent)
{
    auto *scatola = new QBoxLayout(
        disposizione == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    scatola->setContentsMargins(0, 0, 0, 0);
    const auto vista = [this, scatola](const char *oggetto, const QString &titolo,
                                       const QString &titoloValori) {
        auto *v = new QChartView(this);
        v->setObjectName(QLatin1String(oggetto));
        v->setAccessibleName(titolo);
        v->setRenderHint(QPainter::Antialiasing);
        // Series are replaced whole when the period changes; the view's smallest-area repaint
        // leaves the old points' markers on screen, so the whole chart is drawn again.
        v->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        // Nothing in a chart takes the keyboard: Tab goes on to the tables.
        v->setFocusPolicy(Qt::NoFocus);
        v->setMinimumSize(320, 240);
        prepara(v->chart(), titolo, titoloValori);
        scatola->addWidget(v);
        return v;
    };
    m_vistaGiusti =
        vista("graficoGiusti", QStringLiteral("Frasi giuste al primo tentativo"), QStringLiteral("% delle frasi"));
    m_vistaTempi =
        vista("graficoTempi", QStringLiteral("Tempo medio per frase"), QStringLiteral("secondi"));
    m_dal = QDate::currentDate();
    mostra({}, m_dal, m_dal);
}

void GraficoAndamento::prepara(QChart *grafico, const QString &titolo, const QString &titoloValori)
{
    grafico->setTitle(titolo);
    grafico->setTitleFont(arial(11, true));
    grafico->setDropShadowEnabled(false);
    grafico->setBackgroundRoundness(0);
    grafico->setMargins(QMargins(4, 4, 4, 4));
    // The decimal comma, as the teacher writes it.
    grafico->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    grafico->setLocalizeNumbers(true);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->legend()->setFont(arial(9));
    auto *giorni = new QCategoryAxis(grafico);
    giorni->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    giorni->setLabelsFont(arial(8));
    giorni->setGridLineVisible(true);
    grafico->addAxis(giorni, Qt::AlignBottom);
    auto *valori = new QValueAxis(grafico);
    valori->setTitleText(titoloValori);
    valori->setTitleFont(arial(9));
    valori->setLabelsFont(arial(8));
    valori->setLabelFormat(QStringLiteral("%.0f"));
    valori->setMinorTickCount(0);
    grafico->addAxis(valori, Qt::AlignLeft);
}

void GraficoAndamento::mostra(const QList<PuntoAndamento> &punti, QDate dal, QDate al)
{
    m_dal = dal;
    m_al = al;
    const double ultimo = double(dal.daysTo(al));
    double tempoMassimo = 0;
    for (QChartView *v : {m_vistaGiusti, m_vistaTempi}) {
        QChart *grafico = v->chart();
        grafico->removeAllSeries();
        auto *giorni = qobject_cast<QCategoryAxis *>(grafico->axes(Qt::Horizontal).constFirst());
        etichetta(giorni, dal, al);
        // Half a day on each side, so that the points of the first and the last day show whole.
        giorni->setRange(-0.5, ultimo + 0.5);
        giorni->setStartValue(-0.5);
    }
    QString esercizio;
    QLineSeries *giusti = nullptr;
    QLineSeries *tempi = nullptr;
    for (const PuntoAndamento &p : punti) {
        if (p.giorno < dal || p.giorno > al)
            continue;
        if (!giusti || p.esercizio != esercizio) {
            esercizio = p.esercizio;
            const QColor c = colore(esercizio);
            const auto serie = [&](QChartView *v) {
                auto *s = new QLineSeries();
                s->setName(esercizio);
                s->setColor(c);
                s->setPen(QPen(c, 2.5));
                s->setPointsVisible(true);
                s->setMarkerSize(5);
                QChart *grafico = v->chart();
                grafico->addSeries(s);
                for (QAbstractAxis *asse : grafico->axes())
                    s->attachAxis(asse);
                return s;
            };
            giusti = serie(m_vistaGiusti);
            tempi = serie(m_vistaTempi);
        }
        const double x = ascissa(p.giorno);
        giusti->append(x, 100.0 * p.quotaGiusti());
        tempi->append(x, p.tempoMedio / 1000.0);
        tempoMassimo = std::max(tempoMassimo, p.tempoMedio / 1000.0);
    }
    scala(qobject_cast<QValueAxis *>(m_vistaGiusti->chart()->axes(Qt::Vertical).constFirst()), 100,
          20);
    scala(qobject_cast<QValueAxis *>(m_vistaTempi->chart()->axes(Qt::Vertical).constFirst()),
          tempoMassimo, 0);
    for (QChartView *v : {m_vistaGiusti, m_vistaTempi}) {
        v->chart()->legend()->setVisible(!v->chart()->series().isEmpty());
        v->viewport()->update();
    }
}

#include "graficoandamento.h"

#include "exercises/registro.h"
#include "graficiandamento.h"
#include "platform/moduli.h"
#include "platform/schermo.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

// Okabe and Ito's palette, told apart by readers with each common colour blindness (its yellow
// darkened to be seen on white); each exercise has a marker shape of its own too, for a grey
// printer and for whoever still cannot tell two colours apart.
const QRgb kColori[] = {0x0072b2, 0xe69f00, 0x009e73, 0xd55e00,
                        0x56b4e9, 0xcc79a7, 0x000000, 0xb59b00};
constexpr int kForme = 8;
// Past this many days a point a day is too dense to read: a point a week.
constexpr int kGiorniPerSettimane = 60;

int indice(const QString &esercizio)
{
    const std::vector<VoceEsercizio> &registro = registroEsercizi();
    for (size_t i = 0; i < registro.size(); ++i)
        if (esercizio == QString::fromUtf8(registro.at(i).titolo))
            return int(i);
    return -1;
}

// The marker of an exercise's points: circle, square, triangle, diamond, triangle down, plus,
// cross, star.
QImage disegnaSegno(int forma, const QColor &colore, int lato)
{
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore.darker(130), 1));
    p.setBrush(colore);
    const double m = lato / 2.0;
    const double r = lato / 2.0 - 1;
    const auto poligono = [&](std::initializer_list<QPointF> punti) {
        p.drawPolygon(QPolygonF(QList<QPointF>(punti)));
    };
    switch (forma % kForme) {
    case 0:
        p.drawEllipse(QPointF(m, m), r, r);
        break;
    case 1:
        p.drawRect(QRectF(m - r * 0.85, m - r * 0.85, r * 1.7, r * 1.7));
        break;
    case 2:
        poligono({{m, m - r}, {m + r, m + r * 0.8}, {m - r, m + r * 0.8}});
        break;
    case 3:
        poligono({{m, m - r}, {m + r, m}, {m, m + r}, {m - r, m}});
        break;
    case 4:
        poligono({{m - r, m - r * 0.8}, {m + r, m - r * 0.8}, {m, m + r}});
        break;
    case 5:
        p.setPen(QPen(colore, lato / 4.0));
        p.drawLine(QPointF(m, m - r), QPointF(m, m + r));
        p.drawLine(QPointF(m - r, m), QPointF(m + r, m));
        break;
    case 6:
        p.setPen(QPen(colore, lato / 4.0));
        p.drawLine(QPointF(m - r * 0.8, m - r * 0.8), QPointF(m + r * 0.8, m + r * 0.8));
        p.drawLine(QPointF(m - r * 0.8, m + r * 0.8), QPointF(m + r * 0.8, m - r * 0.8));
        break;
    default: {
        QPolygonF stella;
        for (int i = 0; i < 10; ++i) {
            const double raggio = i % 2 ? r * 0.45 : r;
            const double angolo = -M_PI / 2 + i * M_PI / 5;
            stella << QPointF(m + raggio * std::cos(angolo), m + raggio * std::sin(angolo));
        }
        p.drawPolygon(stella);
    }
    }
    return immagine;
}

// The points of a long period summed by week: each week's point on its Monday (or on the
// period's first day), with the week's share and mean time.
QList<PuntoAndamento> perSettimana(const QList<PuntoAndamento> &punti, QDate dal)
{
    QList<PuntoAndamento> settimane;
    for (const PuntoAndamento &p : punti) {
        QDate lunedi = p.giorno.addDays(1 - p.giorno.dayOfWeek());
        if (lunedi < dal)
            lunedi = dal;
        if (settimane.isEmpty() || settimane.last().esercizio != p.esercizio ||
            settimane.last().giorno != lunedi) {
            settimane.append(PuntoAndamento{p.esercizio, lunedi, 0, 0, 0});
        }
        PuntoAndamento &s = settimane.last();
        if (s.turni + p.turni > 0)
            s.tempoMedio = (s.tempoMedio * s.turni + p.tempoMedio * p.turni) / (s.turni + p.turni);
        s.turni += p.turni;
        s.giusti += p.giusti;
    }
    return settimane;
}

QFont arial(qreal punti, bool grassetto = false)
{
    return Schermo::carattere("Arial", punti, grassetto);
}

// The days that carry a label: each day of a short period, the Mondays of a month or a term, the
// first of the months of a longer one, spaced so that about a dozen labels show.
QList<GiornoEtichettato> etichette(QDate dal, QDate al)
{
    QList<GiornoEtichettato> esito;
    const qint64 giorni = dal.daysTo(al) + 1;
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const auto aggiungi = [&](QDate giorno, const QString &formato) {
        esito.append({italiano.toString(giorno, formato), double(dal.daysTo(giorno))});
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
    return esito;
}

} // namespace

QColor GraficoAndamento::colore(const QString &esercizio)
{
    const int i = indice(esercizio);
    if (i >= 0)
        return QColor(kColori[size_t(i) % std::size(kColori)]);
    // An exercise no longer in the menu: a colour of its own name.
    return QColor(kColori[qHash(esercizio) % std::size(kColori)]).darker(140);
}

int GraficoAndamento::forma(const QString &esercizio)
{
    const int i = indice(esercizio);
    return i >= 0 ? i % kForme : int(qHash(esercizio) % kForme);
}

QImage GraficoAndamento::segno(const QString &esercizio, int lato)
{
    return disegnaSegno(forma(esercizio), colore(esercizio), lato);
}

GraficoAndamento::GraficoAndamento(Qt::Orientation disposizione, QWidget *parent) : QWidget(parent)
{
    auto *scatola = new QBoxLayout(disposizione == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                                  : QBoxLayout::TopToBottom);
    scatola->setContentsMargins(0, 0, 0, 0);
    // Qt Charts comes with its module, loaded the first time a chart is made; without the
    // module the legend and the tables are there, the charts are not.
    if (auto *fabbrica = Moduli::interfaccia<FabbricaGrafici>(
            QCoreApplication::applicationDirPath(), "lessivo_grafici")) {
        m_grafici = fabbrica->crea(this, arial(11, true), arial(8), arial(9));
        for (const auto g : {GraficiAndamento::Giusti, GraficiAndamento::Tempi})
            scatola->addWidget(m_grafici->vista(g));
    }
    // One legend for both charts, under them, with every name whole: a chart's own legend cuts
    // names to fit its one row.
    m_legenda = new QWidget(this);
    m_legenda->setObjectName(QStringLiteral("legenda"));
    m_righeLegenda = new QGridLayout(m_legenda);
    m_righeLegenda->setContentsMargins(4, 0, 4, 0);
    m_righeLegenda->setHorizontalSpacing(16);
    m_righeLegenda->setVerticalSpacing(2);
    auto *tutto = new QVBoxLayout;
    tutto->setContentsMargins(0, 0, 0, 0);
    tutto->addLayout(scatola, 1);
    tutto->addWidget(m_legenda);
    setLayout(tutto);
    m_dal = QDate::currentDate();
    mostra({}, m_dal, m_dal);
}

GraficoAndamento::~GraficoAndamento() = default;

QChartView *GraficoAndamento::vistaGiusti() const
{
    return m_grafici ? m_grafici->grafico(GraficiAndamento::Giusti) : nullptr;
}

QChartView *GraficoAndamento::vistaTempi() const
{
    return m_grafici ? m_grafici->grafico(GraficiAndamento::Tempi) : nullptr;
}

QList<QGraphicsView *> GraficoAndamento::viste() const
{
    if (!m_grafici)
        return {};
    return {m_grafici->vista(GraficiAndamento::Giusti), m_grafici->vista(GraficiAndamento::Tempi)};
}

void GraficoAndamento::mostra(const QList<PuntoAndamento> &punti, QDate dal, QDate al)
{
    m_dal = dal;
    m_al = al;
    DisegnoAndamento disegno;
    disegno.ultimo = double(dal.daysTo(al));
    disegno.giorni = etichette(dal, al);
    QStringList esercizi;
    const QList<PuntoAndamento> usati =
        dal.daysTo(al) + 1 > kGiorniPerSettimane ? perSettimana(punti, dal) : punti;
    for (const PuntoAndamento &p : usati) {
        if (p.giorno < dal || p.giorno > al)
            continue;
        // A line for each run of points of one exercise.
        if (disegno.serie.isEmpty() || p.esercizio != disegno.serie.last().esercizio) {
            disegno.serie.append(
                {p.esercizio, colore(p.esercizio), segno(p.esercizio, 18), {}, {}});
            if (!esercizi.contains(p.esercizio))
                esercizi << p.esercizio;
        }
        SerieAndamento &s = disegno.serie.last();
        const double x = ascissa(p.giorno);
        s.giusti.append(QPointF(x, 100.0 * p.quotaGiusti()));
        s.tempi.append(QPointF(x, p.tempoMedio / 1000.0));
        disegno.tempoMassimo = std::max(disegno.tempoMassimo, p.tempoMedio / 1000.0);
    }
    if (m_grafici)
        m_grafici->mostra(disegno);
    mostraLegenda(esercizi);
}

void GraficoAndamento::mostraLegenda(const QStringList &esercizi)
{
    m_nomiLegenda = esercizi;
    // The rows are layouts of their own: their markers and names go with them, or the old ones
    // would stay drawn where they were.
    while (QLayoutItem *voce = m_righeLegenda->takeAt(0))
        delete voce;
    qDeleteAll(m_legenda->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
    // In two columns, each name whole, beside its marker in its colour.
    for (int i = 0; i < esercizi.size(); ++i) {
        auto *voce = new QLabel(m_legenda);
        voce->setTextFormat(Qt::PlainText);
        voce->setFont(arial(9));
        auto *figura = new QLabel(m_legenda);
        QPixmap segnoPixmap = QPixmap::fromImage(segno(esercizi.at(i), 14));
        figura->setPixmap(segnoPixmap);
        voce->setText(esercizi.at(i));
        auto *riga = new QHBoxLayout;
        riga->setSpacing(6);
        riga->addWidget(figura);
        riga->addWidget(voce, 1);
        m_righeLegenda->addLayout(riga, i / 2, i % 2);
    }
    m_legenda->setVisible(!esercizi.isEmpty());
}

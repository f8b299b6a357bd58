// The module "lessivo_grafici": a pupil's progress drawn through Qt Charts.

#include "graficiandamento.h"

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

class GraficiQt : public GraficiAndamento
{
  public:
    GraficiQt(QWidget *parent, const QFont &titolo, const QFont &etichette, const QFont &asse)
        : m_etichette(etichette)
    {
        m_viste[Giusti] =
            vista(parent, "graficoGiusti", QStringLiteral("Frasi giuste al primo tentativo"),
                  QStringLiteral("% delle frasi"), titolo, asse);
        m_viste[Tempi] = vista(parent, "graficoTempi", QStringLiteral("Tempo medio per frase"),
                               QStringLiteral("secondi"), titolo, asse);
    }

    QChartView *grafico(Grafico g) const override { return m_viste[g]; }
    QGraphicsView *vista(Grafico g) const override { return m_viste[g]; }

    void mostra(const DisegnoAndamento &d) override
    {
        for (QChartView *v : m_viste) {
            QChart *grafico = v->chart();
            grafico->removeAllSeries();
            auto *giorni =
                qobject_cast<QCategoryAxis *>(grafico->axes(Qt::Horizontal).constFirst());
            for (const QString &e : giorni->categoriesLabels())
                giorni->remove(e);
            for (const GiornoEtichettato &g : d.giorni)
                giorni->append(g.testo, g.x);
            // Half a day on each side, so that the points of the first and the last day show
            // whole.
            giorni->setRange(-0.5, d.ultimo + 0.5);
            giorni->setStartValue(-0.5);
        }
        for (const SerieAndamento &s : d.serie) {
            aggiungi(m_viste[Giusti], s, s.giusti);
            aggiungi(m_viste[Tempi], s, s.tempi);
        }
        scala(valori(Giusti), 100, 20);
        scala(valori(Tempi), d.tempoMassimo, 0);
        for (QChartView *v : m_viste)
            v->viewport()->update();
    }

  private:
    QChartView *vista(QWidget *parent, const char *oggetto, const QString &titolo,
                      const QString &titoloValori, const QFont &carattereTitolo,
                      const QFont &carattereAsse)
    {
        auto *v = new QChartView(parent);
        v->setObjectName(QLatin1String(oggetto));
        v->setAccessibleName(titolo);
        v->setRenderHint(QPainter::Antialiasing);
        // Series are replaced whole when the period changes; the view's smallest-area repaint
        // leaves the old points' markers on screen, so the whole chart is drawn again.
        v->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        // Nothing in a chart takes the keyboard: Tab goes on to the tables.
        v->setFocusPolicy(Qt::NoFocus);
        v->setMinimumSize(320, 240);
        QChart *grafico = v->chart();
        grafico->setTitle(titolo);
        grafico->setTitleFont(carattereTitolo);
        grafico->setDropShadowEnabled(false);
        grafico->setBackgroundRoundness(0);
        grafico->setMargins(QMargins(4, 4, 4, 4));
        // The decimal comma, as the teacher writes it.
        grafico->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
        grafico->setLocalizeNumbers(true);
        grafico->legend()->setVisible(false);
        auto *giorni = new QCategoryAxis(grafico);
        giorni->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        giorni->setLabelsFont(m_etichette);
        giorni->setGridLineVisible(true);
        grafico->addAxis(giorni, Qt::AlignBottom);
        auto *valori = new QValueAxis(grafico);
        valori->setTitleText(titoloValori);
        valori->setTitleFont(carattereAsse);
        valori->setLabelsFont(m_etichette);
        valori->setLabelFormat(QStringLiteral("%.0f"));
        valori->setMinorTickCount(0);
        grafico->addAxis(valori, Qt::AlignLeft);
        return v;
    }

    QValueAxis *valori(Grafico g) const
    {
        return qobject_cast<QValueAxis *>(m_viste[g]->chart()->axes(Qt::Vertical).constFirst());
    }

    static void aggiungi(QChartView *v, const SerieAndamento &s, const QList<QPointF> &punti)
    {
        auto *serie = new QLineSeries();
        serie->setName(s.esercizio);
        serie->setColor(s.colore);
        serie->setPen(QPen(s.colore, 2.5));
        serie->setPointsVisible(true);
        serie->setMarkerSize(9);
        serie->setLightMarker(s.segno);
        QChart *grafico = v->chart();
        grafico->addSeries(serie);
        for (QAbstractAxis *asse : grafico->axes())
            serie->attachAxis(asse);
        serie->append(punti);
    }

    QFont m_etichette;
    QChartView *m_viste[2] = {nullptr, nullptr};
};

class ModuloGrafici : public QObject, public FabbricaGrafici
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.lessivo.FabbricaGrafici/1")
    Q_INTERFACES(FabbricaGrafici)
  public:
    std::unique_ptr<GraficiAndamento> crea(QWidget *parent, const QFont &titolo,
                                           const QFont &etichette, const QFont &asse) override
    {
        return std::make_unique<GraficiQt>(parent, titolo, etichette, asse);
    }
};

} // namespace

#include "graficiqt.moc"

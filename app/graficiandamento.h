#pragma once
// The two charts of a pupil's progress as the module "lessivo_grafici" draws them through Qt
// Charts, which only "Andamento" and its sheet use: the program loads the module, and with it Qt
// Charts, the first time one of them opens. What is drawn is worked out before (the points, a
// week's or a day's, the colours and markers, the days that carry a label); the module only
// draws it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>

class QChartView;
class QGraphicsView;
class QWidget;

// One exercise's line in both charts.
struct SerieAndamento {
    QString esercizio;
    QColor colore;
    QImage segno;          // the marker of its points
    QList<QPointF> giusti; // day, % right at the first try
    QList<QPointF> tempi;  // day, mean seconds per sentence
};

// A day that carries a label on the horizontal axis.
struct GiornoEtichettato {
    QString testo;
    double x;
};

// What the charts show: the days from 0 to `ultimo`, the lines, and the highest mean time.
struct DisegnoAndamento {
    QList<SerieAndamento> serie;
    QList<GiornoEtichettato> giorni;
    double ultimo = 0;
    double tempoMassimo = 0;
};

class GraficiAndamento
{
  public:
    enum Grafico { Giusti, Tempi };
    virtual ~GraficiAndamento() = default;
    // The chart `g`, as Qt Charts' view and as the plain view it is.
    virtual QChartView *grafico(Grafico g) const = 0;
    virtual QGraphicsView *vista(Grafico g) const = 0;
    virtual void mostra(const DisegnoAndamento &disegno) = 0;
};

// What the module gives: the two charts, children of `parent`, titled in `titolo`, their axes'
// labels in `etichette` and the values' axis named in `asse`.
class FabbricaGrafici
{
  public:
    virtual ~FabbricaGrafici() = default;
    virtual std::unique_ptr<GraficiAndamento> crea(QWidget *parent, const QFont &titolo,
                                                   const QFont &etichette, const QFont &asse) = 0;
};
Q_DECLARE_INTERFACE(FabbricaGrafici, "it.lessivo.FabbricaGrafici/1")

#pragma once
// A pupil's progress drawn over the days of a period (over its weeks past two months): one chart
// of the share of sentences right at the first try, one of the mean time per sentence, with a
// line for each exercise in the same colour and marker in both, and one legend under them. A day
// is a place on the horizontal axis, counted from the first day shown, so that a change to or
// from summer time moves no point.

#include "archivio/andamento.h"

#include <QDate>
#include <QList>
#include <QWidget>
#include <memory>

class GraficiAndamento;
class QChartView;
class QGraphicsView;
class QGridLayout;
class QImage;

class GraficoAndamento : public QWidget
{
    Q_OBJECT
  public:
    // The two charts side by side (Qt::Horizontal) or one above the other.
    explicit GraficoAndamento(Qt::Orientation disposizione, QWidget *parent = nullptr);
    ~GraficoAndamento() override;

    // The points of the days from `dal` to `al`, both shown; a point outside them is left out.
    void mostra(const QList<PuntoAndamento> &punti, QDate dal, QDate al);

    // The charts, drawn through Qt Charts by the module "lessivo_grafici"; null, and no charts
    // shown, without the module.
    QChartView *vistaGiusti() const;
    QChartView *vistaTempi() const;
    // The same two as plain views (none without the module).
    QList<QGraphicsView *> viste() const;
    QDate primoGiorno() const { return m_dal; }
    QDate ultimoGiorno() const { return m_al; }
    // Where a day stands on the horizontal axis.
    double ascissa(QDate giorno) const { return double(m_dal.daysTo(giorno)); }
    // The colour of an exercise's line: fixed by its place in the main menu, so that the teacher
    // finds it again from one period and one pupil to the next.
    static QColor colore(const QString &esercizio);
    // Its marker's shape (0 to 7), fixed the same way, and the marker drawn `lato` pixels wide.
    static int forma(const QString &esercizio);
    static QImage segno(const QString &esercizio, int lato);
    // The exercises the legend under the charts names, in order, each name whole.
    QStringList legenda() const { return m_nomiLegenda; }
    QWidget *vistaLegenda() const { return m_legenda; }

  private:
    void mostraLegenda(const QStringList &esercizi);

    std::unique_ptr<GraficiAndamento> m_grafici;
    QWidget *m_legenda = nullptr;
    QGridLayout *m_righeLegenda = nullptr;
    QStringList m_nomiLegenda;
    QDate m_dal;
    QDate m_al;
};

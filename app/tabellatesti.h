#pragma once
// The read-only tables of the teacher's progress screens ("Andamento", the sentences a class got
// wrong): a row per visit or sentence, texts on the left and wrapped onto as many lines as they
// need (never cut), numbers on the right. The rows live in one model filled in one go, so that a
// year of visits costs one reset, not a signal per cell, and a screen reader is told of one
// change, not of thousands.

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <QTableView>

class ModelloTesti : public QAbstractTableModel
{
    Q_OBJECT
  public:
    // `numeri`: the columns that hold numbers.
    ModelloTesti(const QStringList &colonne, const QList<int> &numeri, QObject *parent);

    // Each row a cell per column: a text, or for a number column its number.
    using Riga = QList<QVariant>;
    void imposta(QList<Riga> righe);
    // The cell's text as shown ("" past the rows).
    QString testo(int riga, int colonna) const;

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation verso,
                        int ruolo = Qt::DisplayRole) const override;

  private:
    QStringList m_colonne;
    QList<int> m_numeri;
    QList<Riga> m_righe;
};

// A view of a ModelloTesti: no editing, whole rows selected, alternating rows, the texts
// wrapped and each row as tall as its longest text; `larghe` are the text columns that share the
// room the numbers leave (the others take their contents' width). A row's height is worked out
// once per text and column width, not once per row: a year's visits repeat a few exercise names.
class TabellaTesti : public QTableView
{
    Q_OBJECT
  public:
    TabellaTesti(const QStringList &colonne, const QList<int> &numeri, const QList<int> &larghe,
                 QWidget *genitore);
    ModelloTesti *modello() const { return m_modello; }

  protected:
    void resizeEvent(QResizeEvent *evento) override;

  private:
    void adattaRighe();
    int altezza(int riga, int colonna);

    ModelloTesti *m_modello;
    QList<int> m_testi;            // the columns that wrap: the others take their text's width
    QHash<QString, int> m_altezze; // by column and text, at the widths below
    QList<int> m_larghezze;
    int m_parolaPiuLunga = 0; // of the texts measured, in pixels
    bool m_inAttesa = false;
};

TabellaTesti *tabellaTesti(QWidget *genitore, const char *oggetto, const QString &nome,
                           const QStringList &colonne, const QList<int> &numeri,
                           const QList<int> &larghe);
// The model of a table made by tabellaTesti.
ModelloTesti *modelloDi(const QTableView *tabella);

/*
 * Shows rows of texts and numbers in a table whose rows grow to fit their wrapped texts.
 * ModelloTesti holds the cells and swaps them all in one reset. A reset, a resize of the table or
 * a changed column width leads to adattaRighe, which asks altezza for the height of each cell in
 * the wrapping columns. altezza measures through the item delegate, remembers the result and notes
 * the longest word on the way, from which adattaRighe sets the least column width.
 */
#include "tabellatesti.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStyledItemDelegate>

ModelloTesti::ModelloTesti(const QStringList &colonne, const QList<int> &numeri, QObject *parent)
    : QAbstractTableModel(parent), m_colonne(colonne), m_numeri(numeri)
{}

void ModelloTesti::imposta(QList<Riga> righe)
{
    // The swap has to stand between the two calls: views drop their old indexes at the reset, and
    // modelReset, sent by the second call, starts the measuring in TabellaTesti.
    beginResetModel();
    m_righe = std::move(righe);
    endResetModel();
}

QString ModelloTesti::testo(int riga, int colonna) const
{
    // The column is checked against the row itself, not the headings, so a row with fewer cells
    // than headings reads as empty text at its end.
    if (riga < 0 || riga >= m_righe.size() || colonna < 0 || colonna >= m_righe.at(riga).size())
        return QString();
    return m_righe.at(riga).at(colonna).toString();
}

int ModelloTesti::rowCount(const QModelIndex &genitore) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ModelloTesti::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_colonne.size());
}

QVariant ModelloTesti::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return testo(indice.row(), indice.column());
    case Qt::TextAlignmentRole:
        return m_numeri.contains(indice.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ModelloTesti::headerData(int sezione, Qt::Orientation verso, int ruolo) const
{
    if (verso != Qt::Horizontal || sezione < 0 || sezione >= m_colonne.size())
        return {};
    if (ruolo == Qt::DisplayRole)
        return m_colonne.at(sezione);
    // Read as words, not as two lines.
    if (ruolo == Qt::AccessibleTextRole)
        return QString(m_colonne.at(sezione)).replace(u'\n', u' ');
    return {};
}

TabellaTesti::TabellaTesti(const QStringList &colonne, const QList<int> &numeri,
                           const QList<int> &larghe, QWidget *genitore)
    : QTableView(genitore), m_modello(new ModelloTesti(colonne, numeri, this)), m_testi(larghe)
{
    setModel(m_modello);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAlternatingRowColors(true);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->setVisible(false);
    // Fixed stops the user from dragging the rows, and the header from sizing them itself;
    // resizeSection in adattaRighe still works.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *h = horizontalHeader();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const int c : larghe)
        h->setSectionResizeMode(c, QHeaderView::Stretch);
    // The heights follow the rows and the widths, once the changes of a turn of the loop are in.
    const auto poi = [this] {
        // Filling or widening the table can resize many columns in a row; the flag folds all those
        // signals into one queued pass.
        if (m_inAttesa)
            return;
        m_inAttesa = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the work, because adattaRighe may itself change column widths and
                // must be able to queue another pass.
                m_inAttesa = false;
                adattaRighe();
            },
            Qt::QueuedConnection);
    };
    // Slots run in the order they were connected. setModel above has already connected the view's
    // own handling of the reset, so the vertical header knows the new rows when they are measured
    // here.
    connect(m_modello, &QAbstractItemModel::modelReset, this, [this, poi] {
        // At once too, so that a table just filled is measured and drawn in one go.
        adattaRighe();
        poi();
    });
    connect(h, &QHeaderView::sectionResized, this, poi);
}

void TabellaTesti::resizeEvent(QResizeEvent *evento)
{
    QTableView::resizeEvent(evento);
    adattaRighe();
}

int TabellaTesti::altezza(int riga, int colonna)
{
    const QModelIndex i = m_modello->index(riga, colonna);
    // The tab keeps column and text apart: without it, column 1 with "2a" and column 12 with "a"
    // would share a key.
    const QString chiave = QString::number(colonna) + u'\t' + i.data().toString();
    const auto trovata = m_altezze.constFind(chiave);
    if (trovata != m_altezze.constEnd())
        return *trovata;
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    // The style wraps the text to the rectangle's width only when the rectangle is a real one.
    opzione.rect =
        QRect(0, 0, columnWidth(colonna) - (showGrid() ? 1 : 0), opzione.fontMetrics.height());
    const int h = itemDelegateForIndex(i)->sizeHint(opzione, i).height() + (showGrid() ? 1 : 0);
    m_altezze.insert(chiave, h);
    // Where a line may break: at blanks, and after a slash.
    static const QRegularExpression pezzi(QStringLiteral("\\s+|(?<=/)"));
    // "uno/due tre" is measured as "uno/", "due" and "tre". Only texts not found in the cache get
    // here, which is enough, since a repeated text has no new words.
    for (const QString &p : i.data().toString().split(pezzi, Qt::SkipEmptyParts))
        m_parolaPiuLunga = std::max(m_parolaPiuLunga, opzione.fontMetrics.horizontalAdvance(p));
    return h;
}

void TabellaTesti::adattaRighe()
{
    QList<int> larghezze;
    for (const int c : std::as_const(m_testi))
        larghezze << columnWidth(c);
    // The cached heights hold for one set of widths only; a change in any wrapping column empties
    // the whole cache.
    if (larghezze != m_larghezze) {
        m_larghezze = larghezze;
        m_altezze.clear();
    }
    // A row without texts, or with short ones, is one line high.
    const int minima = fontMetrics().height() + 6;
    QHeaderView *v = verticalHeader();
    for (int r = 0; r < m_modello->rowCount(); ++r) {
        int h = minima;
        for (const int c : std::as_const(m_testi))
            h = std::max(h, altezza(r, c));
        // Rows already at the right height are left alone, which spares a resize and its signal
        // for each.
        if (v->sectionSize(r) != h)
            v->resizeSection(r, h);
    }
    // No column narrower than the longest word it holds, which would be cut, not wrapped: the
    // table scrolls sideways instead.
    const int margine = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // The word needs the delegate's margin on both sides and the grid line: a word of 90 pixels
    // with a focus margin of 2 gives 90 + 2 * (2 + 1) + 1 = 97.
    const int parola = m_parolaPiuLunga + margine + (showGrid() ? 1 : 0);
    // The minimum holds for the whole header, number columns included, and only rises. Widths it
    // changes come back through sectionResized.
    if (parola > horizontalHeader()->minimumSectionSize())
        horizontalHeader()->setMinimumSectionSize(parola);
}

TabellaTesti *tabellaTesti(QWidget *genitore, const char *oggetto, const QString &nome,
                           const QStringList &colonne, const QList<int> &numeri,
                           const QList<int> &larghe)
{
    auto *t = new TabellaTesti(colonne, numeri, larghe, genitore);
    t->setObjectName(QLatin1String(oggetto));
    t->setAccessibleName(nome);
    return t;
}

ModelloTesti *modelloDi(const QTableView *tabella)
{
    // Null if the table shows a model of another kind.
    return qobject_cast<ModelloTesti *>(tabella->model());
}

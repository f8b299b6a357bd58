/*
 * Shows a teacher a table of pupils by exercises for a chosen class and period. A change of class,
 * period or dates ends in aggiorna, which sends a read to the archive; the answer goes through
 * mostraLetto, which computes m_tabella, to disegna, which fills the grid. Sorting, opening a
 * pupil, listing wrong sentences, printing and exporting then work from m_tabella in memory, so a
 * sort reads nothing again. Grid and m_tabella share their row and column numbers, so a change to
 * the order of m_tabella must be followed by disegna. DelegatoCella paints from the data roles
 * that disegna stores in the items.
 */
#include "formclasse.h"

#include "app/foglioclasse.h"
#include "app/notainattesa.h"
#include "app/tabellatesti.h"
#include "app/tinteclasse.h"
#include "archivio/archivio.h"
#include "archivio/csvclasse.h"
#include "archivio/letturaclasse.h"
#include "archivio/rispostaarchivio.h"
#include "exercises/registro.h"
#include "lists/scritturafile.h"
#include "platform/finestrafile.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QFont arial(qreal punti, bool grassetto = false)
{
    return Schermo::carattere("Arial", punti, grassetto);
}

// The exercises in the main menu's order, which the columns follow.
QStringList ordineDelMenu()
{
    // These titles are also the keys by which the rest of the dialog names an exercise: the
    // strings from m_tabella.esercizi() go back to the archive and to FormAndamento.
    QStringList ordine;
    for (const VoceEsercizio &e : registroEsercizi())
        ordine << QString::fromUtf8(e.titolo);
    return ordine;
}

// The words start with a comma because disegna appends them straight after the number of
// sentences, as in "12 frasi, in aumento"; with no trend the empty string leaves that text as it
// is.
QString parolaTendenza(Tendenza t)
{
    switch (t) {
    case Tendenza::Su:
        return QStringLiteral(", in aumento");
    case Tendenza::Giu:
        return QStringLiteral(", in calo");
    case Tendenza::Uguale:
        return QStringLiteral(", stabile");
    case Tendenza::Nessuna:
        break;
    }
    return {};
}

// A cell: the share large, the sentences and the trend small under it, on the cell's tint.
class DelegatoCella : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // disegna writes these two roles and both paint and sizeHint read them, so the three must
    // change together.
    static constexpr int kQuota = Qt::UserRole;
    static constexpr int kSotto = Qt::UserRole + 1;

    void paint(QPainter *painter, const QStyleOptionViewItem &opzione,
               const QModelIndex &indice) const override
    {
        QStyleOptionViewItem o = opzione;
        initStyleOption(&o, indice);
        painter->save();
        // The base class's paint is not called, so the tint covers the whole cell and no selection
        // colour hides it. The frame drawn below is then what marks the current cell.
        painter->fillRect(o.rect, indice.data(Qt::BackgroundRole).value<QColor>());
        // The view sets this state for its current cell while it has the keyboard focus. The
        // rectangle is drawn one pixel in so that the two-pixel pen stays inside the cell.
        if (o.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(Qt::black, 2));
            painter->drawRect(o.rect.adjusted(1, 1, -1, -1));
        }
        painter->setPen(Qt::black);
        const QRect dentro = o.rect.adjusted(4, 2, -4, -2);
        const QString quota = indice.data(kQuota).toString();
        const QString sotto = indice.data(kSotto).toString();
        QFont grande = o.font;
        grande.setBold(true);
        painter->setFont(grande);
        // The bold line's height is where the small text begins, so the two lines cannot overlap
        // whatever the font size.
        const int h = QFontMetrics(grande).height();
        painter->drawText(QRect(dentro.left(), dentro.top(), dentro.width(), h),
                          Qt::AlignLeft | Qt::AlignVCenter, quota);
        QFont piccolo = o.font;
        // A 10-point cell font gives 8.5 points here. The size is read in points, so the view's
        // font has to be set in points and not in pixels.
        piccolo.setPointSizeF(o.font.pointSizeF() * 0.85);
        painter->setFont(piccolo);
        painter->drawText(
            QRect(dentro.left(), dentro.top() + h, dentro.width(), dentro.height() - h),
            Qt::AlignLeft | Qt::AlignTop, sotto);
        painter->restore();
    }

    // The headers' ResizeToContents mode takes the cell sizes from here. Both texts are measured
    // in the plain cell font: paint uses 8 of the 16 extra pixels as side margins, and the other 8
    // leave room for the share being bold. With a font 15 pixels high the cell is 2 * 15 + 8 = 38
    // high.
    QSize sizeHint(const QStyleOptionViewItem &opzione, const QModelIndex &indice) const override
    {
        const QFontMetrics m(opzione.font);
        const int larghezza = std::max(m.horizontalAdvance(indice.data(kSotto).toString()),
                                       m.horizontalAdvance(indice.data(kQuota).toString()));
        return {larghezza + 16, m.height() * 2 + 8};
    }
};

} // namespace

// The archive is held by reference and must outlive the dialog, while the pupils are kept as a
// list of the dialog's own. The controls get their first values before the signals are connected,
// so filling them starts no read; the last line starts the first one.
FormClasse::FormClasse(Archivio &archivio, const QList<Alunno> &alunni, QWidget *parent,
                       AmbienteAndamento ambiente, const QString &classe)
    : QDialog(parent), m_archivio(archivio), m_alunni(alunni), m_ambiente(std::move(ambiente))
{
    setObjectName(QStringLiteral("FormClasse"));
    setWindowTitle(QStringLiteral("La classe"));
    setAccessibleName(windowTitle());
    setFont(arial(10));

    auto *scelte = new QHBoxLayout;
    auto *etichettaClasse = new QLabel(QStringLiteral("C&lasse:"), this);
    m_classe = new QComboBox(this);
    m_classe->setObjectName(QStringLiteral("classe"));
    m_classe->setAccessibleName(QStringLiteral("Classe"));
    m_classe->addItem(QStringLiteral("Tutte le classi"), QString());
    // The item data, not the text, is what classe() returns: for a class the two are the same,
    // while "Tutte le classi" carries the empty string that stands for every class.
    for (const QString &c : classiDi(alunni))
        m_classe->addItem(c, c);
    // findData gives -1 for a class that is not in the list, and max turns that into 0, so the
    // dialog opens on "Tutte le classi" instead of on no choice.
    m_classe->setCurrentIndex(std::max(0, m_classe->findData(classe)));
    etichettaClasse->setBuddy(m_classe);

    auto *etichettaPeriodo = new QLabel(QStringLiteral("&Periodo:"), this);
    m_scelta = new QComboBox(this);
    m_scelta->setObjectName(QStringLiteral("periodo"));
    m_scelta->setAccessibleName(QStringLiteral("Periodo"));
    // The order of these items must be that of FormAndamento::SceltaPeriodo, since the current
    // index is compared with its enumerators and cast to it.
    m_scelta->addItems({QStringLiteral("Ultima settimana"), QStringLiteral("Ultimo mese"),
                        QStringLiteral("Anno scolastico"), QStringLiteral("Altro periodo")});
    etichettaPeriodo->setBuddy(m_scelta);
    const auto campoData = [this](const char *oggetto, const QString &nome) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(oggetto));
        d->setAccessibleName(nome);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    m_dal = campoData("dal", QStringLiteral("Dal giorno"));
    m_al = campoData("al", QStringLiteral("Al giorno"));
    auto *etichettaDal = new QLabel(QStringLiteral("&dal"), this);
    etichettaDal->setBuddy(m_dal);
    auto *etichettaAl = new QLabel(QStringLiteral("&al"), this);
    etichettaAl->setBuddy(m_al);
    scelte->addWidget(etichettaClasse);
    scelte->addWidget(m_classe);
    scelte->addSpacing(12);
    scelte->addWidget(etichettaPeriodo);
    scelte->addWidget(m_scelta);
    scelte->addSpacing(12);
    scelte->addWidget(etichettaDal);
    scelte->addWidget(m_dal);
    scelte->addWidget(etichettaAl);
    scelte->addWidget(m_al);
    scelte->addStretch();

    m_griglia = new QTableWidget(this);
    m_griglia->setObjectName(QStringLiteral("griglia"));
    m_griglia->setAccessibleName(QStringLiteral("Andamento della classe"));
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of its delegate, so the grid is made its parent to have it
    // deleted along with the grid.
    m_griglia->setItemDelegate(new DelegatoCella(m_griglia));
    m_griglia->setFont(arial(10));
    m_griglia->horizontalHeader()->setSectionsClickable(true);
    m_griglia->verticalHeader()->setSectionsClickable(true);
    // In this mode the sections follow their contents and cannot be dragged, so the sizes are
    // worked out again when a sort or a new read changes the texts.
    m_griglia->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_griglia->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_griglia->horizontalHeader()->setToolTip(
        QStringLiteral("Un clic (o Ctrl+O su una cella) ordina gli alunni; un doppio clic su un "
                       "esercizio mostra le frasi sbagliate più spesso dalla classe"));
    m_griglia->verticalHeader()->setToolTip(
        QStringLiteral("Un clic (o Ctrl+Maiusc+O su una cella) ordina gli esercizi secondo "
                       "l'alunno"));
    auto *titolo = new QLabel(QStringLiteral("&Gli alunni e gli esercizi"), this);
    titolo->setFont(arial(11, true));
    titolo->setBuddy(m_griglia);

    m_nota = new QLabel(this);
    m_nota->setObjectName(QStringLiteral("nota"));
    m_nota->setWordWrap(true);

    m_frasi = new QPushButton(QStringLiteral("&Frasi sbagliate"), this);
    m_frasi->setObjectName(QStringLiteral("frasi"));
    m_frasi->setToolTip(QStringLiteral("Le frasi dell'esercizio scelto nella tabella che la "
                                       "classe ha sbagliato più spesso"));
    m_stampa = new QPushButton(QStringLiteral("S&tampa"), this);
    m_stampa->setObjectName(QStringLiteral("stampa"));
    m_esporta = new QPushButton(QStringLiteral("&Esporta CSV"), this);
    m_esporta->setObjectName(QStringLiteral("esporta"));
    auto *chiudi = new QPushButton(QStringLiteral("&Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("chiudi"));
    for (QPushButton *b : {m_frasi, m_stampa, m_esporta, chiudi}) {
        // text() returns a copy, so the ampersand of the shortcut goes from the spoken name and
        // stays on the button: "&Esporta CSV" is read as "Esporta CSV".
        b->setAccessibleName(b->text().remove(u'&'));
        // In a QDialog push buttons are auto-default, and Enter pressed in a date field or on a
        // list could set one off. Here Enter is wanted on the grid, to open the current cell.
        b->setAutoDefault(false);
    }
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(m_nota, 1);
    pulsanti->addWidget(m_frasi);
    pulsanti->addWidget(m_stampa);
    pulsanti->addWidget(m_esporta);
    pulsanti->addWidget(chiudi);

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(scelte);
    tutto->addWidget(titolo);
    tutto->addWidget(m_griglia, 1);
    tutto->addLayout(pulsanti);
    resize(1000, 720);

    connect(m_classe, &QComboBox::currentIndexChanged, this, &FormClasse::aggiorna);
    connect(m_scelta, &QComboBox::currentIndexChanged, this, &FormClasse::sceltaCambiata);
    connect(m_dal, &QDateEdit::dateChanged, this, &FormClasse::dateCambiate);
    connect(m_al, &QDateEdit::dateChanged, this, &FormClasse::dateCambiate);
    connect(m_griglia->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaPerColonna(colonna); });
    // The first click of a double click has already sorted the pupils by this column. That moves
    // rows and not columns, so the column number still means the same exercise.
    connect(m_griglia->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int colonna) { apriFrasiSbagliate(colonna); });
    connect(m_griglia->verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int riga) { ordinaPerRiga(riga); });
    connect(m_griglia, &QTableWidget::cellClicked, this,
            [this](int riga, int colonna) { apriAndamento(riga, colonna); });
    // What the keyboard does on the current cell, as the mouse does on the cell and on the
    // headings; the same actions make the cell's menu, which shows their keys.
    const auto azione = [this](const QList<QKeySequence> &tasti) {
        // The action has to be added to the grid for its keys to work, and with WidgetShortcut
        // they work just while the grid itself has the focus. Enter in a date field therefore does
        // not open a pupil.
        auto *a = new QAction(m_griglia);
        a->setShortcuts(tasti);
        a->setShortcutContext(Qt::WidgetShortcut);
        m_griglia->addAction(a);
        return a;
    };
    // Enter on a cell opens it, as a click does.
    m_apri = azione({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(m_apri, &QAction::triggered, this,
            [this] { apriAndamento(m_griglia->currentRow(), m_griglia->currentColumn()); });
    m_ordinaAlunni = azione({QKeySequence(Qt::CTRL | Qt::Key_O)});
    // With no current cell the column is -1, which ordinaPerColonna would take as a request to
    // sort by name, hence the check.
    connect(m_ordinaAlunni, &QAction::triggered, this, [this] {
        if (m_griglia->currentColumn() >= 0)
            ordinaPerColonna(m_griglia->currentColumn());
    });
    m_ordinaEsercizi = azione({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
    connect(m_ordinaEsercizi, &QAction::triggered, this, [this] {
        if (m_griglia->currentRow() >= 0)
            ordinaPerRiga(m_griglia->currentRow());
    });
    m_perNome = new QAction(QStringLiteral("Ordina gli alunni per &nome"), m_griglia);
    // Sorting by name has no column to click, so -1 stands for it.
    connect(m_perNome, &QAction::triggered, this, [this] { ordinaPerColonna(-1); });
    // The exercise of the cell chosen; the first one when none is, or the total.
    m_frasiColonna = new QAction(m_griglia);
    connect(m_frasiColonna, &QAction::triggered, this,
            [this] { apriFrasiSbagliate(colonnaDelleFrasi()); });
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menuCella"));
    m_menu->addActions({m_apri, m_ordinaAlunni, m_ordinaEsercizi, m_perNome});
    m_menu->addSeparator();
    m_menu->addAction(m_frasiColonna);
    QAction *menu = azione({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menu, &QAction::triggered, this, [this] {
        // The menu opens at the centre of the current cell, since a key press has no position of
        // its own. With no current cell the rectangle is invalid and the corner of the table is
        // used.
        const QRect cella = m_griglia->visualRect(m_griglia->currentIndex());
        mostraMenu(
            m_griglia->viewport()->mapToGlobal(cella.isValid() ? cella.center() : QPoint(0, 0)));
    });
    m_griglia->setContextMenuPolicy(Qt::CustomContextMenu);
    // The cell under the mouse is made current before the menu opens, because the menu's texts and
    // actions refer to the current cell. A right click outside the cells leaves the current one
    // alone. The position is in the viewport's coordinates, so it is the viewport that maps it to
    // the screen.
    connect(m_griglia, &QWidget::customContextMenuRequested, this, [this](const QPoint &dove) {
        const QModelIndex i = m_griglia->indexAt(dove);
        if (i.isValid())
            m_griglia->setCurrentIndex(i);
        mostraMenu(m_griglia->viewport()->mapToGlobal(dove));
    });
    connect(m_griglia, &QTableWidget::currentCellChanged, this, &FormClasse::cellaCambiata);
    // The button goes through the menu's action, so both choose the exercise in colonnaDelleFrasi.
    connect(m_frasi, &QPushButton::clicked, m_frasiColonna, &QAction::trigger);
    connect(m_stampa, &QPushButton::clicked, this, &FormClasse::stampa);
    connect(m_esporta, &QPushButton::clicked, this, &FormClasse::esporta);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);

    // This sets the dates and starts the first read, so it has to come after the widgets, the
    // actions and the connections it relies on.
    scegliPeriodo(FormAndamento::UltimoMese);
}

// Today comes from the clock in m_ambiente, the one the printed sheet is dated with, so that
// periods, file names and sheets agree on the day.
QDate FormClasse::oggi() const { return m_ambiente.stampa.ora().date(); }

void FormClasse::scegliClasse(const QString &classe)
{
    // A class that is not in the list leaves the choice as it is, unlike in the constructor, which
    // falls back to every class. Choosing the class already shown emits no signal and so reads
    // nothing again.
    const int i = m_classe->findData(classe);
    if (i >= 0)
        m_classe->setCurrentIndex(i);
}

QString FormClasse::classe() const { return m_classe->currentData().toString(); }

void FormClasse::scegliPeriodo(FormAndamento::SceltaPeriodo scelta)
{
    // The signal is blocked and the slot called by hand, so there is one read whether or not the
    // index changes. Choosing the same period again also works its dates out afresh from today.
    const QSignalBlocker blocco(m_scelta);
    m_scelta->setCurrentIndex(scelta);
    sceltaCambiata();
}

void FormClasse::scegliDate(QDate dal, QDate al)
{
    {
        // Without the blockers each setDate could start a read of its own, the first with one new
        // date and one old one. dateCambiate is called once, when both are in place.
        const QSignalBlocker bloccoDal(m_dal);
        const QSignalBlocker bloccoAl(m_al);
        m_dal->setDate(dal);
        m_al->setDate(al);
    }
    dateCambiate();
}

// Turns the chosen period into two dates and shows them in the date fields, which are what
// periodo() reads. The fields must therefore be set before aggiorna is called.
void FormClasse::sceltaCambiata()
{
    Periodo p;
    switch (m_scelta->currentIndex()) {
    case FormAndamento::UltimaSettimana:
        p = Periodo::ultimaSettimana(oggi());
        break;
    case FormAndamento::UltimoMese:
        p = Periodo::ultimoMese(oggi());
        break;
    case FormAndamento::AnnoScolastico:
        p = Periodo::annoScolastico(oggi());
        break;
    // "Altro periodo" has no dates of its own: those already in the fields stay, and the table is
    // read again for them.
    default:
        aggiorna();
        return;
    }
    // With its signal on, a date set from here would reach dateCambiate, which would switch the
    // period just chosen to "Altro periodo".
    const QSignalBlocker bloccoDal(m_dal);
    const QSignalBlocker bloccoAl(m_al);
    m_dal->setDate(p.dal);
    m_al->setDate(p.al);
    aggiorna();
}

void FormClasse::dateCambiate()
{
    {
        // The dates now come from the user, so the list moves to "Altro periodo". Its signal is
        // blocked because sceltaCambiata would call aggiorna as well, for a second read.
        const QSignalBlocker blocco(m_scelta);
        m_scelta->setCurrentIndex(FormAndamento::AltroPeriodo);
    }
    aggiorna();
}

// The dates may be typed in either order: from the 20th to the 5th of a month gives the 5th to the
// 20th. Callers can rely on dal not being after al.
Periodo FormClasse::periodo() const
{
    const QDate a = m_dal->date();
    const QDate b = m_al->date();
    return a <= b ? Periodo{a, b} : Periodo{b, a};
}

QString FormClasse::descrizionePeriodo() const
{
    const Periodo p = periodo();
    const QString date = QStringLiteral("dal %1 al %2")
                             .arg(p.dal.toString(QStringLiteral("dd/MM/yyyy")),
                                  p.al.toString(QStringLiteral("dd/MM/yyyy")));
    // A named period gives "Ultimo mese: dal … al …". For dates chosen by hand the name would say
    // nothing, so the text is the dates alone with a capital: "Dal … al …".
    return m_scelta->currentIndex() == FormAndamento::AltroPeriodo
               ? date.at(0).toUpper() + date.mid(1)
               : m_scelta->currentText() + u':' + u' ' + date;
}

// What one read of the store gives the screen.
struct FormClasse::Letto {
    Periodo periodo;
    QString classe;
    // No value means that the read failed, an empty list that it found no turns. mostraLetto tells
    // them apart to choose the note.
    std::optional<QList<TurnoClasse>> turni;
    QString motivo; // why they could not be read
    QList<PostazioneInAttesa> postazioni;
};

void FormClasse::aggiorna()
{
    // Class and period are taken now and captured by value, because the work may run on the
    // archive's thread, where neither the widgets nor this object may be touched. They travel back
    // in Letto, so the answer is shown for what was asked.
    const Periodo p = periodo();
    const QString della = classe();
    // Done where the store does it: with a school's server on its thread, the screen free.
    const auto lavoro = [p, della](Archivio &archivio) {
        // Braces evaluate their items from left to right, so ultimoMotivo is asked after the turns
        // have been read and gives the reason of this read. With the two fields swapped it would
        // be that of an earlier one.
        Letto l{p, della, leggiTurniClasse(archivio, della, p), archivio.ultimoMotivo(), {}};
        // Workstations with results still to send matter just with a server. If their list cannot
        // be read it counts as empty, and the turns are shown all the same.
        if (archivio.suServer())
            l.postazioni = archivio.postazioniInAttesa().value_or(QList<PostazioneInAttesa>{});
        return QVariant::fromValue(l);
    };
    // A read of a class or period no longer chosen is not awaited.
    if (m_lettura)
        m_lettura->deleteLater();
    RispostaArchivio *r = m_archivio.chiedi(this, lavoro);
    m_lettura = r;
    // The answer may be there as soon as chiedi returns, and then the waiting note is skipped.
    if (!r->arrivata())
        m_nota->setText(QStringLiteral("Lettura dei risultati dal %1 in corso… Puoi aspettare "
                                       "o chiudere questa finestra.")
                            .arg(m_archivio.luogo()));
    // deleteLater takes effect once control is back in the event loop. Then the QPointer m_lettura
    // becomes null by itself and inLettura() turns false, unless a newer read has taken its place.
    r->allaRisposta(this, [this, r](const RispostaArchivio &risposta) {
        mostraLetto(risposta.valore().value<Letto>());
        r->deleteLater();
    });
}

void FormClasse::mostraLetto(const Letto &l)
{
    const Periodo p = l.periodo;
    // The class comes from the answer, so that pupils and turns belong to the same request.
    const QList<AlunnoClasse> alunni = alunniDellaClasse(m_alunni, l.classe);
    const std::optional<QList<TurnoClasse>> &turni = l.turni;
    m_postazioni = l.postazioni;
    // After a failed read the table is computed from no turns: the pupils are still listed, with
    // empty cells, and the note below gives the reason.
    m_tabella =
        TabellaClasse::calcola(alunni, turni.value_or(QList<TurnoClasse>{}), p, ordineDelMenu());
    // The new table has not been through the earlier sort, so the sort state goes back to the
    // names' order before disegna marks any heading.
    m_colonnaOrdinata = -1;
    m_rigaOrdinata = -1;
    m_ordine = Qt::AscendingOrder;
    disegna();
    QString nota = FoglioClasse::legenda();
    // trimmed drops the space left after the full stop when the archive gives no reason.
    if (!turni)
        nota = QStringLiteral("Non è stato possibile leggere i risultati dal %1. %2")
                   .arg(m_archivio.luogo(), l.motivo)
                   .trimmed();
    m_nota->setText(nota + notaInAttesa());
}

// Rebuilds the whole grid from m_tabella. clear() also drops the current cell, so a sort saves it
// with cellaCorrente beforehand and puts it back with ritrovaCella afterwards; after a new read no
// cell is current.
void FormClasse::disegna()
{
    const bool tutte = classe().isEmpty();
    // The total is the last column. With 5 exercises they are columns 0 to 4, the total is column
    // 5 and the grid has 6.
    const int colonne = m_tabella.colonnaTotale() + 1;
    m_griglia->clear();
    m_griglia->setColumnCount(colonne);
    m_griglia->setRowCount(int(m_tabella.righe().size()));
    QStringList titoli = m_tabella.esercizi();
    titoli << QStringLiteral("Totale");
    m_griglia->setHorizontalHeaderLabels(titoli);
    // Row r of the grid must stay row r of m_tabella, since clicks and sorts pass the grid's
    // numbers straight to it. For this reason the grid's own sorting is not turned on.
    for (int r = 0; r < m_tabella.righe().size(); ++r) {
        const RigaClasse &riga = m_tabella.righe().at(r);
        // With every class on show, pupils of the same name are told apart by their class, as in
        // "Anna (3A)"; within one class it would just repeat the choice above.
        const QString nome =
            tutte && !riga.alunno.classe.isEmpty()
                ? QStringLiteral("%1 (%2)").arg(riga.alunno.nome, riga.alunno.classe)
                : riga.alunno.nome;
        m_griglia->setVerticalHeaderItem(r, new QTableWidgetItem(nome));
        for (int c = 0; c < colonne; ++c) {
            const CellaClasse &x = m_tabella.cella(r, c);
            auto *item = new QTableWidgetItem;
            const bool totale = c == m_tabella.colonnaTotale();
            QString quota = x.testoQuota();
            QString sotto;
            // An empty cell stays without a second line, except in the total of a pupil who did no
            // work, where the words tell the teacher so.
            if (x.vuota()) {
                if (totale && !riga.haLavorato())
                    sotto = QStringLiteral("non ha lavorato");
            } else {
                sotto = x.turni == 1 ? QStringLiteral("1 frase")
                                     : QStringLiteral("%1 frasi").arg(x.turni);
                // The two spaces are also the mark at which the spoken text below cuts the symbol
                // off, so both places must use the same separator. "12 frasi" with a symbol after
                // it is cut back to "12 frasi", and the trend is then added in words.
                if (!x.simboloTendenza().isEmpty())
                    sotto += QStringLiteral("  ") + x.simboloTendenza();
            }
            item->setData(DelegatoCella::kQuota, quota);
            item->setData(DelegatoCella::kSotto, sotto);
            item->setData(Qt::BackgroundRole, TinteClasse::tinta(x.quota(), x.vuota()));
            // What a screen reader says of the cell, in words.
            const QString detto = x.vuota()
                                      ? (sotto.isEmpty() ? QStringLiteral("nessuna frase") : sotto)
                                      : QStringLiteral("%1 giuste al primo tentativo, %2%3")
                                            .arg(quota, sotto.section(QStringLiteral("  "), 0, 0),
                                                 parolaTendenza(x.tendenza()));
            // DelegatoCella does not draw this text. It gives the item an ordinary text for
            // whatever reads the cell through the display role.
            item->setData(Qt::DisplayRole, QString(quota + u' ' + sotto).trimmed());
            item->setData(Qt::AccessibleTextRole, detto);
            item->setToolTip(detto);
            m_griglia->setItem(r, c, item);
        }
    }
    QHeaderView *h = m_griglia->horizontalHeader();
    // The arrow is just a mark here: the rows already have the order that m_tabella gave them.
    h->setSortIndicatorShown(m_colonnaOrdinata >= 0);
    if (m_colonnaOrdinata >= 0)
        h->setSortIndicator(m_colonnaOrdinata, m_ordine);
    m_frasi->setEnabled(!m_tabella.esercizi().isEmpty());
    // The heading the table is sorted by says so to a screen reader, which sees no arrow.
    if (m_colonnaOrdinata >= 0) {
        // text() is the visible heading, which stays as it is; the order goes into the accessible
        // role alone. The items are new at each drawing, so no earlier wording has to be removed.
        QTableWidgetItem *titolo = m_griglia->horizontalHeaderItem(m_colonnaOrdinata);
        titolo->setData(Qt::AccessibleTextRole,
                        QStringLiteral("%1, alunni ordinati %2").arg(titolo->text(), verso()));
    }
    if (m_rigaOrdinata >= 0) {
        QTableWidgetItem *titolo = m_griglia->verticalHeaderItem(m_rigaOrdinata);
        titolo->setData(Qt::AccessibleTextRole,
                        QStringLiteral("%1, esercizi ordinati %2").arg(titolo->text(), verso()));
    }
    // The call is needed even if no cell changed, because the grid's description includes the
    // order and the menu's texts use the new headings.
    cellaCambiata();
}

QString FormClasse::verso() const
{
    return m_ordine == Qt::DescendingOrder ? QStringLiteral("dal più alto al più basso")
                                           : QStringLiteral("dal più basso al più alto");
}

QString FormClasse::descrizioneOrdine() const
{
    // At most one of the two indexes is 0 or more, since each sort sets the other to -1. The names
    // are taken from the grid's headings, so after a sort this must be called once disegna has
    // built them.
    if (m_rigaOrdinata >= 0)
        return QStringLiteral("Esercizi ordinati secondo %1, %2.")
            .arg(m_griglia->verticalHeaderItem(m_rigaOrdinata)->text(), verso());
    if (m_colonnaOrdinata >= 0)
        return QStringLiteral("Alunni ordinati secondo «%1», %2.")
            .arg(m_griglia->horizontalHeaderItem(m_colonnaOrdinata)->text(), verso());
    return m_ordine == Qt::DescendingOrder
               ? QStringLiteral("Alunni ordinati per nome, dalla Z alla A.")
               : QStringLiteral("Alunni ordinati per nome.");
}

int FormClasse::colonnaDelleFrasi() const
{
    const int c = m_griglia->currentColumn();
    // With 5 exercises, column 3 gives 3, while -1 (no cell) and 5 (the total) give 0. With no
    // exercises the result is still 0, so a caller must check the list before using it as an
    // index.
    return c >= 0 && c < m_tabella.esercizi().size() ? c : 0;
}

void FormClasse::cellaCambiata()
{
    const int riga = m_griglia->currentRow();
    const int colonna = m_griglia->currentColumn();
    const bool cella = riga >= 0 && colonna >= 0;
    // A valid current cell has both headings, because disegna sets one for each row and column
    // before a cell can be made current again.
    const QString alunno = cella ? m_griglia->verticalHeaderItem(riga)->text() : QString();
    const QString titolo = cella ? m_griglia->horizontalHeaderItem(colonna)->text() : QString();
    const bool esercizio = colonna >= 0 && colonna < m_tabella.esercizi().size();
    m_apri->setText(!cella ? QStringLiteral("&Apri l'andamento")
                    : esercizio
                        ? QStringLiteral("&Apri l'andamento di %1 in «%2»").arg(alunno, titolo)
                        : QStringLiteral("&Apri l'andamento di %1").arg(alunno));
    m_ordinaAlunni->setText(cella ? QStringLiteral("&Ordina gli alunni secondo «%1»").arg(titolo)
                                  : QStringLiteral("&Ordina gli alunni secondo la colonna"));
    m_ordinaEsercizi->setText(cella ? QStringLiteral("Ordina gli &esercizi secondo %1").arg(alunno)
                                    : QStringLiteral("Ordina gli &esercizi secondo l'alunno"));
    for (QAction *a : {m_apri, m_ordinaAlunni, m_ordinaEsercizi})
        a->setEnabled(cella);
    // The wrong sentences need an exercise but not a current cell, so this action can stay enabled
    // when the three above are disabled.
    const bool conFrasi = !m_tabella.esercizi().isEmpty();
    m_frasiColonna->setText(conFrasi ? QStringLiteral("&Frasi sbagliate in «%1»")
                                           .arg(m_tabella.esercizi().at(colonnaDelleFrasi()))
                                     : QStringLiteral("&Frasi sbagliate"));
    m_frasiColonna->setEnabled(conFrasi);
    m_frasi->setAccessibleDescription(conFrasi ? m_tabella.esercizi().at(colonnaDelleFrasi())
                                               : QString());
    // How the table is sorted and worked, for a screen reader.
    m_griglia->setAccessibleDescription(
        descrizioneOrdine() +
        QStringLiteral(" Invio apre l'andamento dell'alunno; Ctrl+O ordina gli alunni secondo la "
                       "colonna, Ctrl+Maiusc+O gli esercizi secondo l'alunno; il tasto Menu "
                       "mostra le altre scelte."));
}

std::pair<QUuid, QString> FormClasse::cellaCorrente() const
{
    const int riga = m_griglia->currentRow();
    const int colonna = m_griglia->currentColumn();
    // The empty pair has a null key, with which ritrovaCella normally finds no row and does
    // nothing.
    if (riga < 0 || riga >= m_tabella.righe().size() || colonna < 0)
        return {};
    // A null name for the total.
    return {m_tabella.righe().at(riga).alunno.chiave,
            colonna < m_tabella.esercizi().size() ? m_tabella.esercizi().at(colonna) : QString()};
}

void FormClasse::ritrovaCella(const QUuid &alunno, const QString &esercizio)
{
    int riga = -1;
    for (int r = 0; r < m_tabella.righe().size(); ++r)
        if (m_tabella.righe().at(r).alunno.chiave == alunno)
            riga = r;
    // isNull, not isEmpty, marks the total, as in cellaCorrente. indexOf gives -1 for an exercise
    // no longer in the table, and then no cell is made current.
    const int colonna = esercizio.isNull() ? m_tabella.colonnaTotale()
                                           : int(m_tabella.esercizi().indexOf(esercizio));
    // Making the cell current emits currentCellChanged, so the menu's texts follow it through
    // cellaCambiata.
    if (riga >= 0 && colonna >= 0)
        m_griglia->setCurrentCell(riga, colonna);
}

void FormClasse::mostraMenu(const QPoint &dove)
{
    // The texts must name the current cell before the menu is measured and shown. popup returns at
    // once and does not wait for a choice.
    cellaCambiata();
    m_menu->popup(dove);
}

void FormClasse::ordinaPerColonna(int colonna)
{
    if (colonna < -1 || colonna > m_tabella.colonnaTotale())
        return;
    // A new column starts from the highest value, the names from A. The same choice again turns
    // the order round: the first click on column 2 gives descending, the second ascending, the
    // third descending. The old column and order are needed for this, so the fields are updated
    // after it.
    m_ordine = m_colonnaOrdinata == colonna && m_ordine == Qt::DescendingOrder
                   ? Qt::AscendingOrder
                   : (m_colonnaOrdinata == colonna
                          ? Qt::DescendingOrder
                          : (colonna < 0 ? Qt::AscendingOrder : Qt::DescendingOrder));
    m_colonnaOrdinata = colonna;
    m_rigaOrdinata = -1;
    // The pupil must be looked up before the sort, while the grid's row still means the same row
    // of m_tabella. A pupil who moves from row 4 to row 0 is then found again by key.
    const auto [alunno, esercizio] = cellaCorrente();
    m_tabella.ordinaRighe(colonna, m_ordine);
    disegna();
    ritrovaCella(alunno, esercizio);
}

void FormClasse::ordinaPerRiga(int riga)
{
    if (riga < 0 || riga >= m_tabella.righe().size())
        return;
    // The pupil's row stays where it is: the rows keep their order.
    m_ordine = m_rigaOrdinata == riga && m_ordine == Qt::DescendingOrder ? Qt::AscendingOrder
                                                                         : Qt::DescendingOrder;
    m_rigaOrdinata = riga;
    m_colonnaOrdinata = -1;
    // Here it is the exercise that moves, so its name has to be taken before the columns change
    // places. The total is kept as a null name and found again through colonnaTotale.
    const auto [alunno, esercizio] = cellaCorrente();
    m_tabella.ordinaColonne(riga, m_ordine);
    disegna();
    ritrovaCella(alunno, esercizio);
}

FormAndamento *FormClasse::apriAndamento(int riga, int colonna)
{
    if (riga < 0 || riga >= m_tabella.righe().size())
        return nullptr;
    // The table's row holds a reduced pupil, so the full Alunno that FormAndamento needs is looked
    // up by key in m_alunni. A key not found there gives null.
    const QUuid chi = m_tabella.righe().at(riga).alunno.chiave;
    for (const Alunno &a : m_alunni) {
        if (a.chiave != chi)
            continue;
        auto *f = new FormAndamento(m_archivio, a, this, m_ambiente);
        // The window deletes itself when closed, so the returned pointer is good just until then.
        // show does not wait, and the modality keeps the class's dialog blocked in the meantime.
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowModality(Qt::WindowModal);
        // The same days as the class's.
        if (m_scelta->currentIndex() == FormAndamento::AltroPeriodo)
            f->scegliDate(periodo().dal, periodo().al);
        else
            f->scegliPeriodo(FormAndamento::SceltaPeriodo(m_scelta->currentIndex()));
        // On the cell's exercise; the total is every exercise.
        if (colonna >= 0 && colonna < m_tabella.esercizi().size())
            f->scegliEsercizio(m_tabella.esercizi().at(colonna));
        f->show();
        return f;
    }
    return nullptr;
}

QDialog *FormClasse::apriFrasiSbagliate(int colonna)
{
    // The total and a column out of range have no exercise, so they give null. This also covers
    // the 0 that colonnaDelleFrasi returns for a table with no exercises.
    if (colonna < 0 || colonna >= m_tabella.esercizi().size())
        return nullptr;
    const QString esercizio = m_tabella.esercizi().at(colonna);
    auto *d = new QDialog(this);
    d->setObjectName(QStringLiteral("frasiSbagliateClasse"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Frasi sbagliate più spesso: %1").arg(esercizio));
    d->setAccessibleName(d->windowTitle());
    QTableView *t =
        tabellaTesti(d, "frasi", QStringLiteral("Frasi sbagliate più spesso"),
                     {QStringLiteral("Frase"), QStringLiteral("Volte\ncon errori"),
                      QStringLiteral("Volte\nproposta"), QStringLiteral("Errori\nin tutto")},
                     {1, 2, 3}, {0});
    auto *nota = new QLabel(d);
    nota->setWordWrap(true);
    auto *chiudi = new QPushButton(QStringLiteral("&Chiudi"), d);
    chiudi->setAccessibleName(QStringLiteral("Chiudi"));
    connect(chiudi, &QPushButton::clicked, d, &QDialog::accept);
    auto *l = new QVBoxLayout(d);
    l->addWidget(t, 1);
    l->addWidget(nota);
    l->addWidget(chiudi, 0, Qt::AlignRight);
    d->resize(760, 480);
    d->setWindowModality(Qt::WindowModal);

    // Read where the store reads (with a school's server on its thread); the answer to a
    // dialog closed meanwhile is dropped with it.
    const QString della = classe();
    const Periodo p = periodo();
    // The new dialog is the owner of the request, and the work captures copies because it may run
    // on the archive's thread.
    RispostaArchivio *r = m_archivio.chiedi(d, [della, esercizio, p](Archivio &archivio) {
        return QVariant::fromValue(leggiFrasiSbagliateClasse(archivio, della, esercizio, p));
    });
    if (!r->arrivata())
        nota->setText(QStringLiteral("Lettura delle frasi dal %1 in corso… Puoi aspettare o "
                                     "chiudere questa finestra.")
                          .arg(m_archivio.luogo()));
    // The description is taken along with the request, so the note names the period that was read.
    const QString descrizione = descrizionePeriodo();
    r->allaRisposta(d, [this, r, t, nota, descrizione](const RispostaArchivio &risposta) {
        // The deletion waits for the event loop, so the answer can still be used in the lines
        // below.
        r->deleteLater();
        const auto frasi = risposta.valore().value<std::optional<QList<FraseSbagliata>>>();
        const QList<FraseSbagliata> elenco = frasi.value_or(QList<FraseSbagliata>{});
        // The values must follow the order of the headings given to tabellaTesti. A sentence
        // proposed 8 times, wrong in 3 of them with 5 errors in all, gives 3, 8, 5.
        QList<ModelloTesti::Riga> righe;
        for (const FraseSbagliata &f : elenco)
            righe.append({f.frase, f.sbagliate, f.turni, f.errati});
        modelloDi(t)->imposta(std::move(righe));
        // A failed read and a period with nothing wrong both leave the table empty, so the note
        // has to tell them apart.
        nota->setText(!frasi ? QStringLiteral("Non è stato possibile leggere le frasi dal %1.")
                                   .arg(m_archivio.luogo())
                      : elenco.isEmpty()
                          ? QStringLiteral("Nessuna frase sbagliata in questo periodo.")
                          : descrizione);
    });
    d->show();
    return d;
}

QString FormClasse::notaInAttesa()
{
    // What the server does not have yet is missing from the view: the teacher is told where.
    return m_archivio.suServer() ? ::notaInAttesa(m_archivio.frasiInAttesa(), m_postazioni)
                                 : QString();
}

bool FormClasse::stampa()
{
    // The time is read once, so the sheet and the PDF's name carry the same moment even around
    // midnight.
    const QDateTime adesso = m_ambiente.stampa.ora();
    // The sheet is given m_tabella as it stands, so it prints the last answer and reads nothing
    // again.
    const FoglioClasse foglio(m_tabella, classe(), periodo(), descrizionePeriodo(), adesso);
    return stampaOPdf(this, foglio, FoglioClasse::testi(), FoglioClasse::nomePdf(classe(), adesso),
                      m_ambiente.stampa);
}

QString FormClasse::nomeCsv(const QString &classe, QDate oggi)
{
    QString nome = QStringLiteral("Andamento della classe ");
    const QString chi = testoPerNomeFile(classe);
    // For class 3A the name is "Andamento della classe 3A yyyy-MM-dd.csv" with the day filled in.
    // When testoPerNomeFile leaves nothing, the date follows "classe" directly, with no double
    // space. With the year first, files of one class sort by day.
    if (!chi.isEmpty())
        nome += chi + u' ';
    return nome + oggi.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv");
}

// False means either that the choice was cancelled, which shows no message, or that the file could
// not be written, which shows one.
bool FormClasse::esporta()
{
    const QString cartella = cartellaReportPdf();
    const QString nome = nomeCsv(classe(), oggi());
    // A chooser set in m_ambiente takes the place of the file dialog. The dialog's filter is a
    // description and a pattern, each ended by a null character.
    const QString scelto =
        m_ambiente.scegliCsv
            ? m_ambiente.scegliCsv(this, cartella, nome)
            : FinestraFile(this, FinestraSalva, QStringLiteral("Esporta CSV"), nome,
                           QStringLiteral("File CSV") + QChar(u'\0') + QStringLiteral("*.csv") +
                               QChar(u'\0'),
                           cartella, QStringLiteral("csv"));
    if (scelto.isEmpty())
        return false;
    // Qt's paths use forward slashes; the messages turn them back to the system's own.
    const QString percorso = QDir::fromNativeSeparators(scelto);
    // "classe" becomes "classe.csv" and "classe.txt" becomes "classe.txt.csv", while "classe.CSV"
    // stays as it is because case is ignored.
    const QFileInfo file(percorso.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                             ? percorso
                             : percorso + QStringLiteral(".csv"));
    int errore = 0;
    // The file gets the rows and columns in the order in which m_tabella now has them. errore is
    // used just when the write fails, to put the reason into words.
    if (!Testo::scriviFileAtomico(file.filePath(), testoCsvClasse(m_tabella), &errore)) {
        Messaggi::errore(
            this, QStringLiteral("Non è stato possibile salvare il file CSV \"%1\". %2")
                      .arg(QDir::toNativeSeparators(file.filePath()), Testo::motivoErrore(errore))
                      .trimmed());
        return false;
    }
    Messaggi::informazione(
        this, QStringLiteral("L'andamento della classe è stato salvato nel file CSV \"%1\" nella "
                             "cartella \"%2\".")
                  .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())));
    return true;
}

/*
 * Runs the main menu window: nine entries and a sounds check box on one surface, under a menu bar.
 * Input comes either from clicks and pointer moves or from the scanner's signals, and both ways of
 * choosing an entry end in AvviaEsercizi, which turns its index into a signal. The handlers change
 * the highlight's state first and then call aggiornaColori, which repaints from that state and
 * tells the announcer. With group scanning on, m_gruppi holds the position and m_indiceScansione
 * follows it. The labels, the check box and the scanner must exist before the first repaint, which
 * uses them all.
 */
#include "formmenu.h"

#include "core/statoapplicazione.h"
#include "exercises/registro.h"
#include "input/accessomessaggi.h"
#include "input/etichettaaccesa.h"
#include "input/evidenziatore.h"
#include "input/scansione.h"
#include "input/sostapuntatore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/etichetta.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

namespace {
const QColor kSfondo(0xFF, 0xFF, 0xC0);
const QSize kProgetto(800, 560);
// The exercises' entries, then "Esci".
QString testoVoce(int i)
{
    // An index without an exercise gets a null pointer here and falls through to the text of the
    // last entry.
    if (const VoceEsercizio *e = esercizioDellaVoce(i))
        return QString::fromUtf8(e->titolo);
    return QStringLiteral("Esci");
}
// Column and row of each entry; the check box stands in the right column, row 4.
const int kColonna[FormMenu::kVoci] = {0, 0, 0, 0, 0, 1, 1, 1, 1};
// Read in pairs with kColonna: entry 7 is column 1, row 2, and entry 8 is column 1, row 4. Row 3,
// counted from 0, stays free for the check box.
const int kRiga[FormMenu::kVoci] = {0, 1, 2, 3, 4, 0, 1, 2, 4};

// Column 1, row 3 gives x = 70 + 360 = 430 and y = 110 + 3 * 75 = 335. The steps exceed the 320 by
// 40 size, which leaves bare surface between neighbours, 40 across and 35 down.
QRect posto(int colonna, int riga) { return QRect(70 + colonna * 360, 110 + riga * 75, 320, 40); }
} // namespace

// The state is kept by reference, so it must outlive this window. Settings such as the scanning
// mode and speed are handed to the helpers here once; changing them later does not rebuild those
// helpers.
FormMenu::FormMenu(StatoApplicazione &stato, Lettore *lettore)
    : m_stato(stato), m_superficie(new QWidget(this)), m_annuncio(stato.accesso, lettore)
{
    setObjectName(QStringLiteral("FormMenu"));
    setWindowTitle(QStringLiteral("Lessivo"));
    setAccessibleName(QStringLiteral("Menu principale"));
    setCentralWidget(m_superficie);
    Colori::sfondo(m_superficie, kSfondo);
    m_superficie->setMouseTracking(true);
    m_superficie->installEventFilter(this);
    m_superficie->resize(kProgetto);

    const QFont carattere = Schermo::carattere("Verdana", 9.75);
    for (int i = 0; i < kVoci; ++i) {
        auto *l = new Etichetta(testoVoce(i), m_superficie);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setFont(carattere);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(posto(kColonna[i], kRiga[i]));
        // The index is captured by value, so each label keeps its own number after the loop has
        // moved on.
        connect(l, &Etichetta::cliccata, this, [this, i] { AvviaEsercizi(qint16(i)); });
        connect(l, &Etichetta::entrato, this, [this, i] { puntatoreSu(i); });
        m_voci[size_t(i)] = l;
    }
    // The check box is not one of m_voci, so the scanning index cannot land on it; without focus
    // it does not take the keys either.
    m_casellaSuoni = new QCheckBox(QStringLiteral("Suoni attivati"), m_superficie);
    m_casellaSuoni->setObjectName(QStringLiteral("Check1"));
    m_casellaSuoni->setFont(carattere);
    m_casellaSuoni->setGeometry(posto(1, 3));
    m_casellaSuoni->setFocusPolicy(Qt::NoFocus);
    m_casellaSuoni->setMouseTracking(true);
    m_casellaSuoni->installEventFilter(this);
    // clicked comes from the user's action and not from setChecked, so filling in the box further
    // down does not write back to the settings.
    connect(m_casellaSuoni, &QCheckBox::clicked, this,
            [this](bool ticked) { m_stato.impostazioni.SuoniAttivi = ticked; });

    // Looked at only while the window is built: a name chosen later does not make the label appear
    // here, nor its entry in the bar.
    if (!m_stato.chiLavora.isEmpty()) {
        m_chiLavora = new QLabel(QStringLiteral("Oggi lavora: ") + m_stato.chiLavora, m_superficie);
        m_chiLavora->setTextFormat(Qt::PlainText); // the name as the teacher typed it
        m_chiLavora->setObjectName(QStringLiteral("chiLavora"));
        m_chiLavora->setFont(carattere);
        m_chiLavora->setGeometry(70, 500, 660, 30);
    }

    const Impostazioni &imp = m_stato.impostazioni;
    VariantiScansione v;
    v.fermaSoloSuCarattere = false;
    v.spazioSelezionaFrecce = true;
    m_scansione = new Scansione(m_superficie, imp.modalita(),
                                imp.velocita(m_stato.accesso.PassoSottoIlSecondo), v);
    m_scansione->impostaFiltro(m_stato.filtroScansione());
    m_scansione->impostaSensori(m_stato.accesso.sensori());
    if (m_stato.accesso.attesaVoce())
        m_scansione->impostaAttesaVoce(lettore);
    m_annuncio.seguiScansione(m_scansione);
    connect(m_scansione, &Scansione::successivo, this, &FormMenu::successivo);
    connect(m_scansione, &Scansione::precedente, this, &FormMenu::precedente);
    connect(m_scansione, &Scansione::seleziona, this, &FormMenu::seleziona);
    // The menu has no step of its own: the automatic step is Next.
    connect(m_scansione, &Scansione::passo, this, &FormMenu::successivo);

    costruisciMenu();
    new AccessoMessaggi(this, m_stato.accessoSchermo(imp, m_stato.accesso));

    if (m_stato.accesso.ScansioneAGruppi &&
        (imp.modalita() == ModoScansioneManuale || imp.modalita() == ModoScansioneAutomatica)) {
        // Entries go into the list of their column in index order: 0 to 4 in the first, 5 to 8 in
        // the second.
        QList<QList<int>> colonne(2);
        for (int i = 0; i < kVoci; ++i)
            colonne[kColonna[i]].append(i);
        m_gruppi = ScansioneGruppi(colonne, m_stato.accesso.UscitaDalGruppo);
        // The predicate accepts whatever index it is given, since no menu entry is ever to be
        // skipped. The same one is passed at each later step.
        m_gruppi.ricomincia([](int) { return true; });
        m_evidenziatoreColonna = new Evidenziatore(QStringLiteral("ShapeColonna"), 5, m_superficie);
        m_evidenziatoreColonna->setColore(Colori::daPacked(imp.ColoreScansione));
        m_evidenziatoreColonna->impostaSpessore(m_stato.accesso.livelloSpessore());
        m_evidenziatoreColonna->impostaGruppo(m_stato.accesso.TintaGruppo);
        m_evidenziatoreColonna->hide();
    }

    // Loading: resizer, pointers, the highlight on entry 0 in the keyboard modes, the timer.
    m_resizer = new EssResizer(m_superficie, kProgetto);
    // By now the labels, the check box and the column's frame have all been created, and the
    // entries stand at their design positions.
    m_resizer->registraProgetto();
    // The column's frame stands around the entries where the resizer has put them.
    if (m_evidenziatoreColonna)
        connect(m_resizer, &EssResizer::ridimensionato, this, &FormMenu::aggiornaColori);
    if (imp.modalita() == ModoMouse && m_stato.accesso.sostaMs() > 0)
        m_sosta = new SostaPuntatore(m_superficie, m_stato.accesso.sostaMs(),
                                     Colori::daPacked(imp.ColoreScansione));
    impostaPuntatori();
    m_indiceScansione = 0;
    m_casellaSuoni->setChecked(imp.SuoniAttivi);
    Colori::sfondo(m_casellaSuoni, kSfondo);
    // The first repaint comes after the index and the check box are set, as it reads the one and
    // colours the other.
    aggiornaColori();
    // The menu's one turn starts as it loads: a first-step wait holds the highlight on entry 0.
    m_scansione->turnoIniziato();
    m_scansione->avvia();
}

void FormMenu::costruisciMenu()
{
    QMenuBar *bar = menuBar();
    QAction *modalita = bar->addAction(QStringLiteral("Modalità di input"));
    connect(modalita, &QAction::triggered, this, &FormMenu::richiestaConfigurazione);
    QAction *archivi = bar->addAction(QStringLiteral("Creazione nuovi archivi"));
    connect(archivi, &QAction::triggered, this, &FormMenu::richiestoEditor);
    QAction *alunni = bar->addAction(QStringLiteral("Alunni"));
    connect(alunni, &QAction::triggered, this, &FormMenu::richiestiAlunni);
    // With pupils the teacher may hand the PC to another one; without, the bar is as it was.
    if (!m_stato.chiLavora.isEmpty()) {
        QAction *chi = bar->addAction(QStringLiteral("Chi lavora oggi?"));
        connect(chi, &QAction::triggered, this, &FormMenu::richiestaSceltaAlunno);
    }
    QMenu *info = bar->addMenu(QStringLiteral("Informazioni"));
    connect(info->addAction(QStringLiteral("documentazione")), &QAction::triggered, this,
            &FormMenu::richiestaDocumentazione);
    connect(info->addAction(QStringLiteral("about")), &QAction::triggered, this,
            &FormMenu::richiestaInfo);
}

void FormMenu::impostaPuntatori()
{
    const Impostazioni &imp = m_stato.impostazioni;
    // Custom pointers belong to mouse mode alone, and only if the user has not asked for the
    // system's. Otherwise unsetCursor lets each widget go back to its parent's pointer.
    const bool personalizzati = imp.modalita() == ModoMouse && !imp.CursoreDiSistema;
    for (Etichetta *l : m_voci) {
        if (personalizzati)
            l->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));
        else
            l->unsetCursor();
    }
    if (personalizzati)
        m_casellaSuoni->setCursor(Immagini::cursore(Immagini::Puntatore::Nota));
    else
        m_casellaSuoni->unsetCursor();
}

void FormMenu::AvviaEsercizi(qint16 indice)
{
    // An index outside 0 to 8 is dropped without a signal. Of the rest, 8 asks to quit and 0 to 7
    // go out as they are.
    if (indice < 0 || indice >= kVoci)
        return;
    if (indice == kVoceEsci)
        Q_EMIT richiestaUscita();
    else
        Q_EMIT richiestoEsercizio(indice);
}

void FormMenu::seleziona()
{
    // Without groups the highlighted index is itself the choice, so one selection is enough.
    if (!m_gruppi.attiva()) {
        AvviaEsercizi(m_indiceScansione);
        return;
    }
    // Selecting a column enters it; selecting an entry within it opens it; selecting the way out
    // goes back to the columns.
    const ScansioneGruppi::Esito esito = m_gruppi.seleziona([](int) { return true; });
    // The entry that m_gruppi now stands on is copied to m_indiceScansione before the repaint,
    // because aggiornaColori lights the entry by that index.
    if (esito == ScansioneGruppi::Esito::Entrato) {
        m_indiceScansione = qint16(m_gruppi.voce());
        aggiornaColori();
        // The first entry of the column waits as the first choice of a turn does.
        m_scansione->turnoIniziato();
        return;
    }
    // Any outcome other than a choice only moves the highlight, so it is redrawn and nothing is
    // opened.
    if (esito != ScansioneGruppi::Esito::Scelta) {
        aggiornaColori();
        return;
    }
    // The choice is taken before the repaint and the signal is sent last, so the menu's own state
    // is settled when the listeners run.
    const int scelta = m_gruppi.scelta();
    // Back on this menu, the pupil starts again from the columns.
    aggiornaColori();
    AvviaEsercizi(qint16(scelta));
}

int FormMenu::colonnaEvidenziata() const
{
    // The result is -1 in two cases: when group scanning is off, and when the highlight is on
    // something inside a column.
    return m_gruppi.attiva() && m_gruppi.gruppoAcceso() ? m_gruppi.gruppo() : -1;
}

void FormMenu::successivo()
{
    if (m_gruppi.attiva()) {
        m_gruppi.successivo([](int) { return true; });
        // A negative value means there is no single entry to point at, so the index keeps its last
        // one and remains usable in m_voci.
        if (m_gruppi.voce() >= 0)
            m_indiceScansione = qint16(m_gruppi.voce());
        aggiornaColori();
        return;
    }
    // The remainder wraps the last entry to the first: from 8, (8 + 1) % 9 is 0.
    m_indiceScansione = qint16((m_indiceScansione + 1) % kVoci);
    aggiornaColori();
}

void FormMenu::precedente()
{
    // Entry 0 needs its own case: in C++ (0 - 1) % 9 is -1, which would not be a valid position in
    // m_voci. Here it goes to 8.
    m_indiceScansione = qint16(m_indiceScansione == 0 ? kVoci - 1 : m_indiceScansione - 1);
    aggiornaColori();
}

void FormMenu::puntatoreSu(int bersaglio)
{
    // In the scanning and keyboard modes the highlight belongs to the scanner, so a pointer that
    // happens to move must not change it.
    if (m_stato.impostazioni.modalita() != ModoMouse)
        return;
    if (bersaglio == kVoci)
        m_casellaEvidenziata = true;
    else if (bersaglio >= 0)
        m_evidenziata = bersaglio;
    else {
        m_evidenziata = -1;
        m_casellaEvidenziata = false;
    }
    aggiornaColori();
}

void FormMenu::aggiornaColori()
{
    const QColor luce = Colori::daPacked(m_stato.impostazioni.ColoreScansione);
    const bool tastiera = m_scansione->tastiera();
    const int colonna = colonnaEvidenziata();
    // In the keyboard modes an entry is lit only if no whole column is, and then by the scanning
    // index. In mouse mode the entry under the pointer is lit, if there is one.
    for (int i = 0; i < kVoci; ++i)
        accendiEtichetta(m_voci[size_t(i)],
                         tastiera ? colonna < 0 && i == m_indiceScansione : i == m_evidenziata,
                         luce, kSfondo, SpazioTesto::Rientro);
    const bool casella = !tastiera && m_casellaEvidenziata;
    Colori::sfondo(m_casellaSuoni, casella ? luce : kSfondo);
    // The highlight colour is the user's choice and may be dark, so the text switches to a colour
    // picked to contrast with it.
    Colori::testo(m_casellaSuoni, casella ? Colori::contrasto(luce) : QColor(Qt::black));
    if (m_evidenziatoreColonna) {
        m_evidenziatoreColonna->setVisible(colonna >= 0);
        if (colonna >= 0) {
            QList<QWidget *> voci;
            QStringList testi;
            for (int i : m_gruppi.vociDelGruppo(colonna)) {
                voci.append(m_voci[size_t(i)]);
                testi.append(testoVoce(i));
            }
            // The frame is fitted again on each repaint, since both the highlighted column and the
            // places the resizer gives its entries can change.
            m_evidenziatoreColonna->SistemaShape(voci);
            m_evidenziatoreColonna->mostraUscita(m_gruppi.sullUscita());
            // The name is built from the column's texts and set before the frame goes to the
            // announcer.
            m_evidenziatoreColonna->setAccessibleName(
                m_gruppi.nomeCornice(ScansioneGruppi::Forma::Colonna, testi));
            m_annuncio.evidenzia(m_evidenziatoreColonna);
            // Leaving here keeps the single entry at m_indiceScansione from being announced on top
            // of the whole column.
            return;
        }
    }
    // In mouse mode nothing is passed to the announcer from here.
    if (tastiera)
        m_annuncio.evidenzia(m_voci[size_t(m_indiceScansione)]);
}

bool FormMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Moves over the entries and the check box reach the surface too; where the pointer stands
    // decides what is lit.
    if (watched == m_superficie && event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        // The event was delivered to the surface, so its position is already in the coordinates
        // childAt expects. Over bare surface the result is null and the target stays -1.
        QWidget *sotto = m_superficie->childAt(pos);
        int bersaglio = -1;
        // A widget inside the check box counts as the check box itself.
        if (sotto == m_casellaSuoni || (sotto && sotto->parentWidget() == m_casellaSuoni))
            bersaglio = kVoci;
        for (int i = 0; i < kVoci; ++i)
            if (sotto == m_voci[size_t(i)])
                bersaglio = i;
        puntatoreSu(bersaglio);
    } else if (watched == m_casellaSuoni && event->type() == QEvent::Enter) {
        // Entering the check box lights it at once, without waiting for a move to reach the
        // surface.
        puntatoreSu(kVoci);
    }
    // The filter only watches: events go on to the base class whether or not they changed the
    // highlight, so clicks and hovering still work in the widgets.
    return QMainWindow::eventFilter(watched, event);
}

#include "schermocomponi.h"

#include "core/statoapplicazione.h"
#include "exercises/comune/cartatrascinabile.h"
#include "input/cornicescansione.h"
#include "input/scansione.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/schermo.h"
#include "scoring/contestoesercizio.h"
#include "scoring/corniceesercizio.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QSize kProgetto(800, 560);
constexpr int kBordoCornice = 9;

// Cards and targets look alike: large bold text, centred, wrapped, a single border.
void stileCasella(QLabel *l, const QString &nome, const QRect &progetto)
{
    l->setObjectName(nome);
    l->setFont(Schermo::carattere("Arial", 18, true));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Box);
    l->setGeometry(progetto);
}

// Design places by side: targets above, cards below.
QRect progettoBersaglio(int lato) { return QRect(lato == 0 ? 60 : 420, 110, 320, 120); }
QRect progettoCarta(int lato) { return QRect(lato == 0 ? 60 : 420, 320, 320, 120); }
} // namespace

SchermoComponi::SchermoComponi(ContestoEsercizio &contesto, AspettoComponi aspetto)
    : m_contesto(contesto), m_aspetto(std::move(aspetto)), m_superficie(new QWidget(this)),
      m_turno(new TurnoComponi(contesto.stato, m_aspetto.regole, this))
{
    const bool scan = m_aspetto.regole.scansione;
    const Impostazioni &imp = contesto.stato.impostazioni;
    setObjectName(m_aspetto.nome);
    setWindowTitle(QStringLiteral("Lessivo"));
    setAccessibleName(m_aspetto.regole.titoloReport.trimmed());
    setCentralWidget(m_superficie);
    m_superficie->resize(kProgetto);
    Colori::sfondo(m_superficie, m_aspetto.sfondo);

    m_istruzione = new QLabel(m_aspetto.istruzione, m_superficie);
    m_istruzione->setObjectName(QStringLiteral("Label5"));
    m_istruzione->setAccessibleName(m_aspetto.istruzione);
    m_istruzione->setFont(Schermo::carattere("Verdana", 9, false));
    m_istruzione->setWordWrap(true);
    m_istruzione->setGeometry(40, 15, 720, 40);

    // Captions: transparent over the targets on the mouse screens, opaque bands standing behind
    // them on the scanning screens.
    const QString testi[2] = {m_aspetto.didascaliaSinistra, m_aspetto.didascaliaDestra};
    for (int lato = 0; lato < 2; ++lato) {
        auto *l = new QLabel(testi[lato], m_superficie);
        l->setObjectName(QStringLiteral("Label6_%1").arg(lato));
        l->setAccessibleName(testi[lato].trimmed());
        const QRect b = progettoBersaglio(lato);
        if (scan) {
            l->setFont(Schermo::carattere("Verdana", 12, true));
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setGeometry(b.adjusted(-18, -45, 18, 18));
            l->setContentsMargins(0, 8, 0, 0);
            Colori::sfondo(l, m_aspetto.sfondo);
        } else {
            l->setFont(Schermo::carattere("MS Sans Serif", 12, true));
            l->setAlignment(Qt::AlignCenter);
            l->setGeometry(b.left(), b.top() - 40, b.width(), 34);
        }
        m_didascalie[size_t(lato)] = l;
    }

    for (int i = 0; i < 2; ++i) {
        auto *b = new BersaglioRilascio(i, m_superficie);
        stileCasella(b, QStringLiteral("Label4_%1").arg(i),
                     progettoBersaglio(m_turno->latoBersaglio(i)));
        Colori::sfondo(b, m_turno->latoBersaglio(i) == 0 ? m_aspetto.coloreBersaglioSinistro
                                                         : m_aspetto.coloreBersaglioDestro);
        b->setAccetta(!scan);
        connect(b, &BersaglioRilascio::rilasciata, this,
                [this, i](int carta) { dropSuBersaglio(carta, i); });
        m_bersagli[size_t(i)] = b;

        auto *c = new CartaTrascinabile(i, m_superficie);
        stileCasella(c, QStringLiteral("Label3_%1").arg(i), progettoCarta(i));
        Colori::sfondo(c, Qt::white);
        c->setTrascinabile(!scan);
        if (!scan && !imp.CursoreDiSistema)
            c->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
        m_carte[size_t(i)] = c;
    }

    m_messaggio = new QLabel(m_superficie);
    m_messaggio->setAccessibleName(QStringLiteral("messaggio"));
    m_messaggio->setFont(Schermo::carattere("Arial", 14, true));
    m_messaggio->setWordWrap(true);
    m_messaggio->setAlignment(Qt::AlignCenter);
    m_messaggio->setFrameShape(QFrame::Box);
    Colori::sfondo(m_messaggio, Qt::white);
    m_messaggio->setGeometry(60, 250, 680, 200);
    m_messaggio->hide();

    ConfigCornice cfg;
    cfg.titoloReport = m_aspetto.regole.titoloReport;
    cfg.schermoScansione = scan;
    cfg.chiediUscita = !scan;
    cfg.avantiSpento = m_aspetto.sfondo;
    if (scan) {
        VariantiScansione v;
        v.frecceIndietro = false; // two cards: every arrow goes to the other one
        m_scansione = new Scansione(m_superficie, imp.modalita(), imp.velocita(), v);
        m_scansione->successivo = [this] { m_turno->successivo(); };
        m_scansione->seleziona = [this] { m_turno->Confermato(); };
        cfg.scansione = m_scansione;
        m_shape1 = new CorniceScansione(QStringLiteral("Shape1"), kBordoCornice, m_superficie);
        m_shape1->setColore(Colori::daPacked(imp.ColoreScansione));
        m_shape1->hide();
    }
    cfg.cambiaLista.tipo = TipoLista::SoggettoPredicato;
    cfg.cambiaLista.caricaLista = [this] { m_turno->CaricaLista(); };
    cfg.cambiaLista.nuovoTurno = [this] { m_turno->NuovoTurno(); };
    m_cornice = new CorniceEsercizio(this, m_superficie, contesto, cfg);
    m_cornice->avanti()->setGeometry(600, 470, 170, 70);
    if (!scan && !imp.CursoreDiSistema)
        m_cornice->avanti()->setCursor(Immagini::cursore(Immagini::Puntatore::FrecciaAvanti));
    connect(m_cornice, &CorniceEsercizio::avantiPremuto, m_turno, &TurnoComponi::NuovoTurno);

    connect(m_turno, &TurnoComponi::esito, m_cornice, &CorniceEsercizio::esito);
    connect(m_turno, &TurnoComponi::turnoCompleto, m_cornice, &CorniceEsercizio::completaTurno);
    connect(m_turno, &TurnoComponi::turnoIniziato, m_cornice, &CorniceEsercizio::riprendiTurno);
    connect(m_turno, &TurnoComponi::cambiato, this, &SchermoComponi::aggiorna);

    m_resizer = new EssResizer(m_superficie, kProgetto);
    m_resizer->avvia();
    connect(m_resizer, &EssResizer::ridimensionato, this, &SchermoComponi::aggiorna);

    // Loading: score to 0, the list, the title line; the mouse screen starts its first turn now,
    // the scanning screen when it is first shown.
    m_cornice->avvia();
    m_turno->CaricaLista();
    if (!scan)
        m_turno->NuovoTurno();
    else
        aggiorna();
}

void SchermoComponi::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (m_attivato || !m_aspetto.regole.scansione)
        return;
    // The first activation of the scanning screen: the frame, the pace, the first turn.
    m_attivato = true;
    m_turno->NuovoTurno();
    m_scansione->avvia();
}

void SchermoComponi::dropSuBersaglio(int carta, int bersaglio)
{
    if (m_aspetto.regole.scansione)
        return;
    m_turno->trascina(carta, bersaglio);
}

void SchermoComponi::aggiorna()
{
    const bool scan = m_aspetto.regole.scansione;
    const bool vuota = m_turno->nessunaFrase();
    for (int i = 0; i < 2; ++i) {
        CartaTrascinabile *c = m_carte[size_t(i)];
        c->setText(m_turno->carta(i));
        c->setAccessibleName(m_turno->carta(i).isEmpty() ? QStringLiteral("carta vuota")
                                                         : m_turno->carta(i));
        if (!scan)
            c->setEnabled(!m_turno->posta(i));
        c->setVisible(!vuota);
        m_resizer->spostaProgetto(c, progettoCarta(m_turno->latoCarta(i)));
        BersaglioRilascio *b = m_bersagli[size_t(i)];
        b->setText(m_turno->bersaglio(i));
        b->setAccessibleName((i == m_aspetto.regole.bersaglioSinistro ? m_aspetto.didascaliaSinistra
                                                                      : m_aspetto.didascaliaDestra)
                                 .trimmed() +
                             QStringLiteral(": ") + m_turno->bersaglio(i));
    }
    if (scan) {
        const QColor luce = Colori::daPacked(m_contesto.stato.impostazioni.ColoreScansione);
        const int banda = m_turno->bandaAccesa();
        for (int lato = 0; lato < 2; ++lato) {
            // Bands are numbered by target; on these screens target 0 stands on the left.
            const int bersaglio = lato == 0 ? m_aspetto.regole.bersaglioSinistro
                                            : 1 - m_aspetto.regole.bersaglioSinistro;
            Colori::sfondo(m_didascalie[size_t(lato)],
                           banda == bersaglio ? luce : m_aspetto.sfondo);
        }
        m_shape1->setVisible(m_turno->cornice());
        if (m_turno->cornice())
            m_shape1->SistemaShape(m_carte[size_t(m_turno->IndiceScansione())]);
    }

    if (vuota) {
        const EsitoCaricamento &e = m_turno->ultimoCaricamento();
        QString testo = e.illeggibile
                            ? QStringLiteral("Non è stato possibile leggere la lista in uso.")
                            : QStringLiteral("La lista in uso non contiene nessuna frase "
                                             "utilizzabile.");
        testo += QStringLiteral("\nScegli un'altra lista con «Modifica archivio in uso» nel menu "
                                "in alto, oppure torna al menu con «Esci».");
        m_messaggio->setText(testo);
        m_messaggio->setAccessibleName(testo);
    }
    m_messaggio->setVisible(vuota);
    if (vuota)
        m_messaggio->raise();
}

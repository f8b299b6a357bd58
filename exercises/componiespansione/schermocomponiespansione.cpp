/*
 * Builds one board of three captions, three targets and three cards above a list of completed
 * sentences, and repaints it from the turn object. The constructor creates the widgets once; drops
 * go to m_turno, and aggiorna() copies the turn's state back into the widgets. Index i means the
 * same part everywhere: card i belongs on target i, while the column where the card stands comes
 * from the turn's shuffle. One flag picks the form: with the mouse, cards can be dragged and the
 * background changes; when scanning, two frames mark the target and the card.
 */
#include "schermocomponiespansione.h"

#include "core/statoapplicazione.h"
#include "exercises/comune/cartatrascinabile.h"
#include "frame/contestoesercizio.h"
#include "input/evidenziatore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

namespace {
constexpr int kBordoEvidenziatore = 9;
constexpr qreal kPuntiCaselle = 14.25;

const QColor kSfondoScansione(0xFF, 0xC0, 0xFF);
// The turn's kSfondoIniziale packs this same colour, so the two must change together.
const QColor kSfondoMouse(0xFF, 0x80, 0x00);
const std::array<QColor, 3> kColoriBersagli = {QColor(0x80, 0xFF, 0x80), QColor(0x00, 0xFF, 0xFF),
                                               QColor(0xFF, 0xFF, 0x00)};

// Design places by column, left to right: captions, targets above, cards below.
int sinistra(int colonna) { return 40 + colonna * 250; }
// Columns start at 40, 290 and 540; a width of 220 leaves 30 between them.
QRect progettoDidascalia(int colonna) { return QRect(sinistra(colonna), 20, 220, 32); }
QRect progettoBersaglio(int colonna) { return QRect(sinistra(colonna), 60, 220, 115); }
QRect progettoCarta(int colonna) { return QRect(sinistra(colonna), 215, 220, 115); }
const QRect kProgettoElenco(40, 365, 530, 170);

// Runs while the base class is being constructed, before the screen's own members exist, so it can
// depend on the flag alone.
ConfigSchermo configSchermo(bool scansione)
{
    ConfigSchermo c;
    c.nome = scansione ? QStringLiteral("Form6s") : QStringLiteral("Form6");
    c.sfondo = scansione ? kSfondoScansione : kSfondoMouse;
    c.scansione = scansione;
    // The arrow keys act on their release; Left and Up go back.
    c.varianti.frecceAlRilascio = true;
    c.cornice.titoloReport = TurnoComponiEspansione::titoloReport();
    c.cornice.chiediUscita = !scansione;
    c.tipoLista = TipoLista::Componi;
    c.campi = {&Frase::soggetto, &Frase::predicato, &Frase::espansione};
    return c;
}
} // namespace

SchermoComponiEspansione::SchermoComponiEspansione(ContestoEsercizio &contesto, bool scansione)
    : SchermoEsercizio(contesto, configSchermo(scansione)),
      m_turno(new TurnoComponiEspansione(frasi(), contesto.stato.casuale, scansione, this))
{
    const Impostazioni &imp = contesto.stato.impostazioni;
    const QFont caselle = Schermo::carattere("Verdana", kPuntiCaselle, true);

    for (int i = 0; i < TurnoComponiEspansione::kParti; ++i) {
        const QString titolo = TurnoComponiEspansione::titolo(i);
        QLabel *l = creaTesto(QStringLiteral("Label6_%1").arg(i), titolo,
                              Schermo::carattere("Verdana", 12, true));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(progettoDidascalia(i));
        m_didascalie[size_t(i)] = l;

        auto *b = new BersaglioRilascio(i, superficie());
        b->setObjectName(QStringLiteral("Label4_%1").arg(i));
        b->setFont(caselle);
        b->setPuntiProgetto(kPuntiCaselle);
        b->setGeometry(progettoBersaglio(i));
        Colori::sfondo(b, kColoriBersagli[size_t(i)]);
        b->setAccetta(!scansione);
        // The signal carries only the card; the lambda adds the target, capturing i by value
        // because the loop variable is gone when a drop arrives.
        connect(b, &BersaglioRilascio::rilasciata, this,
                [this, i](int carta) { dropSuBersaglio(carta, i); });
        m_bersagli[size_t(i)] = b;
    }
    for (int i = 0; i < TurnoComponiEspansione::kParti; ++i) {
        auto *c = new CartaTrascinabile(i, superficie());
        c->setObjectName(QStringLiteral("Label3_%1").arg(i));
        c->setFont(caselle);
        c->setPuntiProgetto(kPuntiCaselle);
        // A starting place only: aggiorna() moves the card to its shuffled column.
        c->setGeometry(progettoCarta(i));
        Colori::sfondo(c, Qt::white);
        c->setTrascinabile(!scansione);
        if (!scansione && !imp.CursoreDiSistema)
            c->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
        m_carte[size_t(i)] = c;
    }

    m_elencoFrasi = new QListWidget(superficie());
    m_elencoFrasi->setObjectName(QStringLiteral("List1"));
    m_elencoFrasi->setAccessibleName(QStringLiteral("Frasi completate"));
    m_elencoFrasi->setFont(Schermo::carattere("Verdana", 12, false));
    m_elencoFrasi->setGeometry(kProgettoElenco);
    m_elencoFrasi->setSelectionMode(QAbstractItemView::NoSelection);
    // On the scanning screen the keys belong to the key sinks.
    if (scansione)
        m_elencoFrasi->setFocusPolicy(Qt::NoFocus);

    // On the mouse screen both pointers stay null, which is why aggiorna() returns early there.
    if (scansione) {
        m_evidenziatoreBersaglio = creaEvidenziatore(QStringLiteral("Shape1"), kBordoEvidenziatore);
        m_evidenziatoreCarta = creaEvidenziatore(QStringLiteral("Shape2"), kBordoEvidenziatore);
    }
    // "Azzera conteggio" also empties the list of completed sentences; the report stays.
    connect(cornice()->voce(CorniceEsercizio::Voce::Azzera), &QAction::triggered, m_turno,
            &TurnoComponiEspansione::azzeraCompletate);
    // Must stay last: aggiorna() dereferences the captions, cards, targets, list and frames, so
    // they have to exist before the turn can cause a repaint.
    apri(m_turno);
}

void SchermoComponiEspansione::dropSuBersaglio(int carta, int bersaglio)
{
    if (m_turno->scansione())
        return;
    // The turn checks both indices and ignores a card already placed; a wrong target is reported
    // through its esito signal, so the result is not needed here.
    m_turno->trascina(carta, bersaglio);
}

QWidget *SchermoComponiEspansione::sceltaEvidenziata() const
{
    if (!scansione() || !m_turno->evidenziatoriVisibili())
        return nullptr;
    // The scan index counts columns, not cards. With the order {2, 0, 1}, index 0 gives card 2,
    // the expansion.
    return m_carte[size_t(m_turno->OrdinePosti(m_turno->IndiceScansione()))];
}

void SchermoComponiEspansione::aggiorna()
{
    const bool scansione = m_turno->scansione();
    const bool vuota = m_turno->nessunaFrase();
    if (!scansione) {
        const QColor sfondo = Colori::daPacked(m_turno->sfondo());
        Colori::sfondo(superficie(), sfondo);
        // The captions stand on the screen's colour, which changes at every sentence.
        for (QLabel *l : m_didascalie)
            Colori::testo(l, Colori::contrasto(sfondo));
    }
    for (int i = 0; i < TurnoComponiEspansione::kParti; ++i) {
        CartaTrascinabile *c = m_carte[size_t(i)];
        const QString &testo = m_turno->carta(i);
        testi().scrivi(c, testo);
        // A card with text is named by it, and follows it; an empty one by what it is.
        c->setAccessibleName(testo.trimmed().isEmpty() ? QStringLiteral("carta vuota")
                                                       : testi().nomeAccessibile(testo));
        // With the mouse, a part that is empty from the start counts as placed, so its card is
        // disabled too.
        if (!scansione)
            c->setEnabled(!m_turno->posta(i));
        c->setVisible(!vuota);
        // The inverse lookup, from card to column: with the order {2, 0, 1}, card 0 stands in
        // column 1, at x = 290.
        resizer()->spostaProgetto(c, progettoCarta(m_turno->colonnaCarta(i)));

        BersaglioRilascio *b = m_bersagli[size_t(i)];
        testi().scrivi(b, m_turno->bersaglio(i));
        // Trimmed because the predicate's title begins with a blank.
        b->setAccessibleName(TurnoComponiEspansione::titolo(i).trimmed() + QStringLiteral(": ") +
                             m_turno->bersaglio(i));
    }

    const QStringList &frasi = m_turno->completate();
    // The list is scrolled to its newest sentence only when it had to be rewritten, not at every
    // repaint.
    if (!testi().mostra(m_elencoFrasi, frasi)) {
        testi().scrivi(m_elencoFrasi, frasi);
        m_elencoFrasi->scrollToBottom();
    }

    if (!scansione)
        return;
    const bool visibili = m_turno->evidenziatoriVisibili();
    m_evidenziatoreBersaglio->setVisible(visibili);
    m_evidenziatoreCarta->setVisible(visibili);
    if (!visibili)
        return;
    // Scanning fills the targets from left to right, so the count of placed parts is also the
    // index of the next target. At 3 it would run past the array, but the turn has hidden the
    // frames by then and the return above is taken.
    m_evidenziatoreBersaglio->SistemaShape(m_bersagli[size_t(m_turno->PartiInserite())]);
    m_evidenziatoreCarta->SistemaShape(
        m_carte[size_t(m_turno->OrdinePosti(m_turno->IndiceScansione()))]);
}

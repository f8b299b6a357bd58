/*
 * Builds a compose screen from an AspettoComponi and keeps its widgets in step with a
 * TurnoComponi, which holds all the state of play. A drop travels from
 * BersaglioRilascio::rilasciata through dropSuBersaglio to the turn's trascina, and aggiorna then
 * copies the turn back into cards, targets, captions and highlight. The scansione rule decides at
 * construction whether cards can be dragged or a highlight frame is made. Cards and targets are
 * indexed by number, captions by side, and latoCarta and latoBersaglio translate between the two.
 */
#include "schermocomponi.h"

#include "core/statoapplicazione.h"
#include "exercises/comune/cartatrascinabile.h"
#include "frame/contestoesercizio.h"
#include "input/etichettaaccesa.h"
#include "input/evidenziatore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QLabel>

namespace {
constexpr int kBordoEvidenziatore = 9;

// Design places by side: targets above, cards below.
QRect progettoBersaglio(int lato) { return QRect(lato == 0 ? 60 : 420, 110, 320, 120); }
QRect progettoCarta(int lato) { return QRect(lato == 0 ? 60 : 420, 320, 320, 120); }

ConfigSchermo configSchermo(const AspettoComponi &a)
{
    ConfigSchermo c;
    c.nome = a.nome;
    c.sfondo = a.sfondo;
    c.scansione = a.regole.scansione;
    c.varianti.frecceIndietro = false; // two cards: every arrow goes to the other one
    c.cornice.titoloReport = a.regole.titoloReport;
    c.cornice.chiediUscita = !a.regole.scansione;
    c.cornice.avantiSpento = a.sfondo;
    c.tipoLista = TipoLista::SoggettoPredicato;
    c.campi = {&Frase::soggetto, &Frase::predicato};
    // After the swap the list's first text lands in Frase::predicato and its second in
    // Frase::soggetto. TurnoComponi builds card 0 from soggetto, so card 0 then carries the
    // predicate.
    if (a.regole.campiScambiati)
        std::swap(c.campi[0], c.campi[1]);
    return c;
}
} // namespace

// The base class is initialised first, so configSchermo reads `aspetto` before it is moved from;
// after that only m_aspetto may be used. m_turno takes its rules from m_aspetto and therefore has
// to stay declared after it.
SchermoComponi::SchermoComponi(ContestoEsercizio &contesto, AspettoComponi aspetto)
    : SchermoEsercizio(contesto, configSchermo(aspetto)), m_aspetto(std::move(aspetto)),
      m_turno(new TurnoComponi(frasi(), contesto.stato.casuale, m_aspetto.regole, this))
{
    const bool scan = m_aspetto.regole.scansione;
    const Impostazioni &imp = contesto.stato.impostazioni;

    m_istruzione = creaTesto(QStringLiteral("Label5"), m_aspetto.istruzione,
                             Schermo::carattere("Verdana", 9, false));
    m_istruzione->setWordWrap(true);
    m_istruzione->setGeometry(40, 15, 720, 40);

    // Captions: transparent over the targets on the mouse screens, opaque bands standing behind
    // them on the scanning screens.
    const QString testi[2] = {m_aspetto.didascaliaSinistra, m_aspetto.didascaliaDestra};
    for (int lato = 0; lato < 2; ++lato) {
        QLabel *l = creaTesto(QStringLiteral("Label6_%1").arg(lato), testi[lato],
                              scan ? Schermo::carattere("Verdana", 12, true)
                                   : Schermo::carattere("MS Sans Serif", 12, true));
        const QRect b = progettoBersaglio(lato);
        if (scan) {
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // For the left target at 60,110 sized 320x120 this gives a band at 42,65 sized
            // 356x183: 18 units show at the sides and below, and 45 above, where the caption is
            // written.
            l->setGeometry(b.adjusted(-18, -45, 18, 18));
            // Unlit until the turn lights it.
            accendiEtichetta(l, false, QColor(), m_aspetto.sfondo, SpazioTesto::Margine);
        } else {
            l->setAlignment(Qt::AlignCenter);
            // Ends 6 units above the target: for a top of 110 the caption runs from 70 to 104.
            l->setGeometry(b.left(), b.top() - 40, b.width(), 34);
        }
        m_didascalie[size_t(lato)] = l;
    }

    for (int i = 0; i < 2; ++i) {
        auto *b = new BersaglioRilascio(i, superficie());
        b->setObjectName(QStringLiteral("Label4_%1").arg(i));
        // Target numbers are fixed while their side depends on the rules: with bersaglioSinistro
        // 1, target 0 goes to the right and takes the right-hand colour.
        b->setGeometry(progettoBersaglio(m_turno->latoBersaglio(i)));
        Colori::sfondo(b, m_turno->latoBersaglio(i) == 0 ? m_aspetto.coloreBersaglioSinistro
                                                         : m_aspetto.coloreBersaglioDestro);
        // Also closes the touch route, because BersaglioRilascio::rilascia asks the same flag.
        b->setAccetta(!scan);
        connect(b, &BersaglioRilascio::rilasciata, this,
                [this, i](int carta) { dropSuBersaglio(carta, i); });
        m_bersagli[size_t(i)] = b;

        auto *c = new CartaTrascinabile(i, superficie());
        c->setObjectName(QStringLiteral("Label3_%1").arg(i));
        // A provisional place by card number; aggiorna moves the card to the side drawn for the
        // turn.
        c->setGeometry(progettoCarta(i));
        Colori::sfondo(c, Qt::white);
        c->setTrascinabile(!scan);
        if (!scan && !imp.CursoreDiSistema)
            c->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
        m_carte[size_t(i)] = c;
    }

    if (scan)
        m_evidenziatoreCarta = creaEvidenziatore(QStringLiteral("Shape1"), kBordoEvidenziatore);
    // Comes last because aggiorna uses the cards, targets, captions and, when scanning, the frame
    // without checking that they exist.
    apri(m_turno);
}

// The turn's trascina does not look at the scanning rule itself, so this check keeps a direct call
// from filling targets out of the scanning order.
void SchermoComponi::dropSuBersaglio(int carta, int bersaglio)
{
    if (m_aspetto.regole.scansione)
        return;
    m_turno->trascina(carta, bersaglio);
}

// Null on the mouse screens, and when scanning whenever the frame is hidden: with no sentence to
// show or once the sentence is complete.
QWidget *SchermoComponi::sceltaEvidenziata() const
{
    if (!m_aspetto.regole.scansione || !m_turno->evidenziatoreVisibile())
        return nullptr;
    return m_carte[size_t(m_turno->IndiceScansione())];
}

// Redraws everything from the turn and keeps nothing of its own, so it can run after any change,
// in any state of the turn.
void SchermoComponi::aggiorna()
{
    const bool scan = m_aspetto.regole.scansione;
    const bool vuota = m_turno->nessunaFrase();
    for (int i = 0; i < 2; ++i) {
        CartaTrascinabile *c = m_carte[size_t(i)];
        testi().scrivi(c, m_turno->carta(i));
        // A card with text is named by it, and follows it; an empty one by what it is.
        c->setAccessibleName(m_turno->carta(i).isEmpty()
                                 ? QStringLiteral("carta vuota")
                                 : testi().nomeAccessibile(m_turno->carta(i)));
        if (!scan)
            c->setEnabled(!m_turno->posta(i));
        c->setVisible(!vuota);
        // The place is given in design units, as in the constructor.
        resizer()->spostaProgetto(c, progettoCarta(m_turno->latoCarta(i)));
        BersaglioRilascio *b = m_bersagli[size_t(i)];
        testi().scrivi(b, m_turno->bersaglio(i));
        // The side picks the caption. On Form2 target 0 is not the left one, so it is named
        // "soggetto: " followed by its text; trimming drops the leading space some captions carry.
        b->setAccessibleName((i == m_aspetto.regole.bersaglioSinistro ? m_aspetto.didascaliaSinistra
                                                                      : m_aspetto.didascaliaDestra)
                                 .trimmed() +
                             QStringLiteral(": ") + m_turno->bersaglio(i));
    }
    if (!scan)
        return;
    const QColor luce = Colori::daPacked(contesto().stato.impostazioni.ColoreScansione);
    // A band of -1 matches neither target, so both captions go dark.
    const int banda = m_turno->bandaAccesa();
    for (int lato = 0; lato < 2; ++lato) {
        // Bands are numbered by target; on these screens target 0 stands on the left.
        const int bersaglio =
            lato == 0 ? m_aspetto.regole.bersaglioSinistro : 1 - m_aspetto.regole.bersaglioSinistro;
        accendiEtichetta(m_didascalie[size_t(lato)], banda == bersaglio, luce, m_aspetto.sfondo,
                         SpazioTesto::Margine);
    }
    m_evidenziatoreCarta->setVisible(m_turno->evidenziatoreVisibile());
    // IndiceScansione is a card number, not a side. The frame is fitted after the loop above
    // because that loop may have moved the card.
    if (m_turno->evidenziatoreVisibile())
        m_evidenziatoreCarta->SistemaShape(m_carte[size_t(m_turno->IndiceScansione())]);
}

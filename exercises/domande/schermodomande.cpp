/*
 * Shows a sentence, its expansion and thirteen question buttons, and passes the pupil's input on
 * to the turn object, which holds the state and the rules. Mouse clicks reach the turn through
 * clic, while in the scanning form the down and up signals are connected to giu and su. Drawing
 * goes the other way: aggiorna reads texts, highlight and answers back from the turn and keeps no
 * copy of them. The mouse or scanning form is fixed at construction, and the widgets must exist
 * before apri is called, because aggiorna uses them without null checks.
 */
#include "schermodomande.h"

#include "core/statoapplicazione.h"
#include "frame/contestoesercizio.h"
#include "input/evidenziatore.h"
#include "input/scansione.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/etichettaadattata.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QAction>
#include <QPushButton>

namespace {
const QColor kSpento(0xEF, 0xEF, 0xEF);
const QColor kRosso(0xFF, 0x00, 0x00);
const QColor kVerde(0x00, 0xC0, 0x00);
// The caption of a button out of play.
const QColor kTestoFuoriGioco(0xA0, 0xA0, 0xA0);

// Evaluated as an argument of the base constructor, before the screen's own members exist, so all
// it needs comes in through the flag.
ConfigSchermo configSchermo(bool scansione)
{
    ConfigSchermo c;
    c.nome = scansione ? QStringLiteral("Form7s") : QStringLiteral("Form7");
    c.sfondo = scansione ? QColor(0xC0, 0xFF, 0xFF) : QColor(0x00, 0xFF, 0xFF);
    c.scansione = scansione;
    // The thirteen buttons stand in rows: Up and Down move between them.
    c.varianti.frecceInGriglia = true;
    c.cornice.titoloReport = QStringLiteral("      A QUALE DOMANDA RISPONDE L'ESPANSIONE? ");
    c.cornice.chiediUscita = !scansione;
    c.tipoLista = TipoLista::Espansioni;
    c.schermoEspansioni = true;
    // The record fields used here: the two texts shown, then the question word that decides which
    // button is right.
    c.campi = {&Frase::frase, &Frase::espansione, &Frase::domanda};
    return c;
}
} // namespace

QRect SchermoDomande::progettoPulsante(int i)
{
    // Row and column come from the index: button 7 is row 1, column 3, so its corner is at 589,
    // 261; button 12 is row 3, column 0, at 40, 393. The steps of 183 and 66 leave gaps of 11 and
    // 10 between buttons of 172 by 56.
    const int riga = i / TurnoDomande::kColonne;
    const int colonna = i % TurnoDomande::kColonne;
    return QRect(40 + colonna * 183, 195 + riga * 66, 172, 56);
}

// The base class is built first, since the turn takes its records from frasi(). The turn is a
// child of the screen and is deleted with it.
SchermoDomande::SchermoDomande(ContestoEsercizio &contesto, bool scansione)
    : SchermoEsercizio(contesto, configSchermo(scansione)),
      m_turno(new TurnoDomande(frasi(), contesto.stato.casuale, scansione, this))
{
    const Impostazioni &imp = contesto.stato.impostazioni;
    cornice()->voce(CorniceEsercizio::Voce::CambiaLista)->setObjectName(QStringLiteral("mnuMod"));
    cornice()->voce(CorniceEsercizio::Voce::Esci)->setObjectName(QStringLiteral("mnuEscia"));

    const auto riquadro = [this](const QString &nome, const QRect &r) {
        auto *l = new EtichettaAdattata(superficie());
        l->setObjectName(nome);
        l->setAccessibleName(nome);
        l->setFont(Schermo::carattere("Arial", 24, true));
        l->setPuntiProgetto(24);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFrameShape(QFrame::Box);
        Colori::sfondo(l, Qt::white);
        l->setGeometry(r);
        return l;
    };
    m_riquadroFrase = riquadro(QStringLiteral("EtArticoli"), QRect(30, 20, 740, 75));
    m_riquadroEspansione = riquadro(QStringLiteral("EtEspansione"), QRect(150, 108, 500, 68));

    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        auto *b = new QPushButton(superficie());
        testi().scrivi(b, m_turno->didascalia(i));
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // The question word itself, to which the answer is compared.
        b->setProperty("tag", m_turno->Domanda(i));
        b->setFont(Schermo::carattere("Arial", scansione ? 15.75 : 18, true));
        // A button that held the focus would be pressed by the space bar, answering beside the
        // normal input path.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(progettoPulsante(i));
        if (scansione) {
            // The buttons answer no click: the pupil's keys reach the sinks.
            b->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            if (!imp.CursoreDiSistema)
                b->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
            // The index is captured by value, so each button goes on reporting its own position
            // after the loop ends.
            connect(b, &QPushButton::clicked, this, [this, i] { m_turno->clic(i); });
        }
        m_pulsantiDomanda[size_t(i)] = b;
    }

    // Rows are grouped only in the manual and automatic scanning modes. In other modes
    // m_evidenziatoreGruppo stays null, which aggiorna and sceltaEvidenziata test for.
    if (scansione && contesto.stato.accesso.ScansioneAGruppi &&
        (imp.modalita() == ModoScansioneManuale || imp.modalita() == ModoScansioneAutomatica)) {
        m_turno->impostaGruppi(true, contesto.stato.accesso.UscitaDalGruppo);
        m_evidenziatoreGruppo = creaEvidenziatoreGruppo(QStringLiteral("ShapeGruppo"), 5);
    }

    // Comes after the widgets and the grouping: a grouping takes hold when NuovoTurno restarts it,
    // so it has to be in place before the first turn.
    apri(m_turno);
    // The qualifier is needed because the constructor's bool parameter hides the member function
    // of the same name. Only giu and su are connected here: they belong to TurnoDomande, while
    // successivo and precedente override the base turn.
    if (Scansione *s = this->scansione()) {
        connect(s, &Scansione::giu, m_turno, &TurnoDomande::giu);
        connect(s, &Scansione::su, m_turno, &TurnoDomande::su);
    }
}

QString SchermoDomande::avvisoLista() const { return m_turno->avvisoScartate(); }

// Returns the frame when a whole row is lit, otherwise the lit button, or null when nothing is, as
// in the mouse form or after the right answer.
QWidget *SchermoDomande::sceltaEvidenziata() const
{
    if (m_evidenziatoreGruppo && m_turno->gruppoEvidenziato() >= 0)
        return m_evidenziatoreGruppo;
    const int acceso = scansione() ? m_turno->evidenziato() : -1;
    if (acceso < 0 || acceso >= TurnoDomande::kPulsanti)
        return nullptr;
    return m_pulsantiDomanda[size_t(acceso)];
}

QString SchermoDomande::fraseDaLeggere() const
{
    // The minimal sentence, then the expansion whose question the pupil names.
    return EvidenziataAnnunciata::unisci(m_turno->fraseMinima(), m_turno->espansione());
}

// Redraws everything from the turn, so it can be called at any moment and in any state, an empty
// list included: the texts are then empty and boxes and buttons are hidden.
void SchermoDomande::aggiorna()
{
    const bool scan = m_turno->scansione();
    const bool vuota = m_turno->nessunaFrase();
    testi().scrivi(m_riquadroFrase, m_turno->fraseMinima());
    m_riquadroFrase->setAccessibleName(QStringLiteral("Frase minima: ") + m_turno->fraseMinima());
    testi().scrivi(m_riquadroEspansione, m_turno->espansione());
    m_riquadroEspansione->setAccessibleName(QStringLiteral("Espansione: ") + m_turno->espansione());
    m_riquadroFrase->setVisible(!vuota);
    m_riquadroEspansione->setVisible(!vuota);

    // The mouse form takes a new background each turn; the scanning form keeps the one from
    // configSchermo.
    if (!scan)
        Colori::sfondo(superficie(), Colori::daPacked(m_turno->sfondo()));
    const QColor luce = Colori::daPacked(contesto().stato.impostazioni.ColoreScansione);
    // This is -1 while a whole row is lit or the turn is complete, so no button matches it in the
    // loop.
    const int acceso = m_turno->evidenziato();
    for (int i = 0; i < TurnoDomande::kPulsanti; ++i) {
        QPushButton *b = m_pulsantiDomanda[size_t(i)];
        // In scanning, the right answer leaves just its own button visible; with the mouse all
        // thirteen stay.
        b->setVisible(!vuota && m_turno->visibile(i));
        b->setEnabled(m_turno->abilitato(i));
        if (scan) {
            // The highlight is the button's colour, with its caption and an outline in black or
            // white by contrast, so that it shows in any colour the teacher picks.
            if (i == acceso)
                Colori::pulsantePieno(b, luce, Colori::contrasto(luce), Colori::contrasto(luce));
            else
                Colori::pulsantePieno(b, kSpento,
                                      m_turno->abilitato(i) ? QColor(Qt::black) : kTestoFuoriGioco);
        } else {
            // A wrong button stays red after the turn is won, even though it is disabled by then:
            // the colour follows the recorded answer, not the enabled state.
            QColor c = kSpento;
            if (m_turno->risposta(i) == TurnoDomande::Risposta::Sbagliata)
                c = kRosso;
            else if (m_turno->risposta(i) == TurnoDomande::Risposta::Giusta)
                c = kVerde;
            // Out of play after the right answer, an unanswered button greys its caption.
            const bool grigio =
                !m_turno->abilitato(i) && m_turno->risposta(i) == TurnoDomande::Risposta::Nessuna;
            Colori::pulsantePieno(b, c, grigio ? kTestoFuoriGioco : Colori::contrasto(c));
        }
    }
    if (m_evidenziatoreGruppo)
        mostraGruppo();
}

void SchermoDomande::mostraGruppo()
{
    // The row stands in the frame, and is read as the row and its questions in play.
    const int g = m_turno->gruppoEvidenziato();
    m_evidenziatoreGruppo->setVisible(g >= 0);
    // With no row lit there is no group to look up, so the frame is hidden and its old geometry
    // and name are left alone.
    if (g < 0)
        return;
    // The frame is fitted to the whole row, but its name lists only the questions in play: with
    // button 5 already ruled out, row 1 is framed around 4 to 7 and read with three questions.
    QList<QWidget *> pulsanti;
    QStringList domande;
    for (int i : m_turno->gruppi().vociDelGruppo(g)) {
        pulsanti.append(m_pulsantiDomanda[size_t(i)]);
        if (m_turno->abilitato(i))
            domande.append(m_turno->Domanda(i));
    }
    m_evidenziatoreGruppo->SistemaShape(pulsanti);
    m_evidenziatoreGruppo->mostraUscita(m_turno->gruppi().sullUscita());
    m_evidenziatoreGruppo->setAccessibleName(
        m_turno->gruppi().nomeCornice(ScansioneGruppi::Forma::Riga, domande));
}

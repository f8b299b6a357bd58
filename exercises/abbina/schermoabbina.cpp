#include "schermoabbina.h"

#include "core/statoapplicazione.h"
#include "exercises/comune/cartatrascinabile.h"
#include "frame/contestoesercizio.h"
#include "frame/pannellocoprente.h"
#include "input/evidenziatore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int kBordoSoggetto = 9;
constexpr int kBordoPredicato = 12;
const QSize kProgetto(800, 560);
// The grey of a matched card's text: the style's own disabled grey is too faint to read on white.
const QColor kTestoAbbinato(0x60, 0x60, 0x60);

// Rows stacked from the top at equal spacing. The mouse screen's cards are narrower than the
// rows; the scanning screen's are wider, since the joined sentence is written into the card.
int altoRiga(int riga) { return 16 + 48 * riga; }
QRect progettoCarta(bool scansione, int riga)
{
    return scansione ? QRect(25, altoRiga(riga), 410, 40) : QRect(30, altoRiga(riga), 310, 40);
}
QRect progettoRiga(bool scansione, int riga)
{
    return scansione ? QRect(480, altoRiga(riga), 300, 40) : QRect(400, altoRiga(riga), 370, 40);
}

ConfigSchermo configSchermo(bool scansione)
{
    ConfigSchermo c;
    c.nome = scansione ? QStringLiteral("Form3s") : QStringLiteral("Form3");
    c.progetto = kProgetto;
    c.sfondo = scansione ? QColor(0xFF, 0xE0, 0xC0) : QColor(0xFF, 0x80, 0x00);
    c.scansione = scansione;
    // Manual scanning acts on the key's release on this screen.
    c.varianti.manualeAlRilascio = true;
    c.cornice.titoloReport = TurnoAbbina::titoloReport();
    c.cornice.chiediUscita = !scansione;
    c.avvisoPrimaDelTimer = scansione;
    c.tipoLista = TipoLista::SoggettoPredicato;
    c.campi = {&Frase::soggetto, &Frase::predicato};
    return c;
}
} // namespace

SchermoAbbina::SchermoAbbina(ContestoEsercizio &contesto, bool scansione)
    : SchermoEsercizio(contesto, configSchermo(scansione)), m_scansione(scansione),
      m_turno(new TurnoAbbina(frasi(), contesto.stato.casuale, scansione, this))
{
    const Impostazioni &imp = contesto.stato.impostazioni;
    const QFont carattere = scansione ? Schermo::carattere("Verdana", 12.75, true)
                                      : Schermo::carattere("Arial", 14.25, true);
    const qreal punti = carattere.pointSizeF();

    for (int i = 0; i < TurnoAbbina::kRighe; ++i) {
        auto *r = new BersaglioRilascio(i, superficie());
        r->setObjectName(QStringLiteral("Label4_%1").arg(i));
        r->setAccessibleDescription(QStringLiteral("predicato"));
        r->setFont(carattere);
        r->setPuntiProgetto(punti);
        r->setGeometry(progettoRiga(scansione, i));
        // White, matched or not: a matched row shows its sentence (mouse) or is left empty and
        // passed over by the highlight (scanning).
        Colori::sfondo(r, Qt::white);
        r->setAccetta(!scansione);
        connect(r, &BersaglioRilascio::rilasciata, this,
                [this, i](int carta) { dropSuBersaglio(carta, i); });
        m_bersagli[size_t(i)] = r;

        auto *c = new CartaTrascinabile(i, superficie());
        c->setObjectName(QStringLiteral("Label3_%1").arg(i));
        c->setFont(carattere);
        c->setPuntiProgetto(punti);
        c->setGeometry(progettoCarta(scansione, i));
        Colori::sfondo(c, Qt::white);
        // A matched card is disabled and greys, yet its sentence stays readable to the pupil.
        QPalette grigio = c->palette();
        grigio.setColor(QPalette::Disabled, QPalette::WindowText, kTestoAbbinato);
        c->setPalette(grigio);
        c->setTrascinabile(!scansione);
        if (!scansione && !imp.CursoreDiSistema)
            c->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
        m_carte[size_t(i)] = c;
    }
    if (scansione) {
        m_evidenziatoreCarta = creaEvidenziatore(QStringLiteral("Shape1"), kBordoSoggetto);
        m_evidenziatoreBersaglio = creaEvidenziatore(QStringLiteral("Shape2"), kBordoPredicato);
        const ModoInput modo = imp.modalita();
        if (contesto.stato.accesso.ScansioneAGruppi &&
            (modo == ModoScansioneManuale || modo == ModoScansioneAutomatica)) {
            m_turno->impostaGruppi(true, contesto.stato.accesso.UscitaDalGruppo);
            m_evidenziatoreGruppo =
                creaEvidenziatoreGruppo(QStringLiteral("ShapeGruppo"), kBordoSoggetto);
        }
    }
    creaOpzioni();
    apri(m_turno);
}

void SchermoAbbina::creaOpzioni()
{
    m_voceOpzioni =
        cornice()->aggiungiVoce(QStringLiteral("Opzioni "), CorniceEsercizio::Voce::CambiaLista);
    m_voceOpzioni->setObjectName(QStringLiteral("mnuOpzioni"));
    connect(m_voceOpzioni, &QAction::triggered, this, &SchermoAbbina::apriOpzioni);

    m_pannelloOpzioni = new PannelloCoprente(QStringLiteral("FrameOpzioni"), this);
    m_pannelloOpzioni->setAccessibleName(QStringLiteral("Opzioni"));
    const QString domanda =
        QStringLiteral("Indica quante righe deve contenere l'esercizio (da 3 a 9)");
    m_didascaliaOpzioni = new QLabel(domanda, m_pannelloOpzioni);
    m_didascaliaOpzioni->setWordWrap(true);
    m_barraRighe = new QScrollBar(Qt::Horizontal, m_pannelloOpzioni);
    m_barraRighe->setObjectName(QStringLiteral("HScroll1"));
    m_barraRighe->setAccessibleName(QStringLiteral("Numero di righe"));
    m_barraRighe->setRange(TurnoAbbina::kMinimoRighe, TurnoAbbina::kRighe);
    m_barraRighe->setSingleStep(1);
    m_barraRighe->setPageStep(1);
    m_barraRighe->setFocusPolicy(Qt::StrongFocus);
    m_etichettaRighe = new QLabel(m_pannelloOpzioni);
    m_etichettaRighe->setObjectName(QStringLiteral("Label1"));
    m_pulsanteChiudiOpzioni = new QPushButton(QStringLiteral("Chiudi"), m_pannelloOpzioni);
    m_pulsanteChiudiOpzioni->setObjectName(QStringLiteral("Command4"));

    connect(m_pannelloOpzioni, &PannelloCoprente::ridimensionato, this, [this](const QSize &dim) {
        // The panel covers the window, beyond the resizer's surface: it scales itself.
        const double sx = dim.width() / double(kProgetto.width());
        const double sy = dim.height() / double(kProgetto.height());
        const double sc = std::max(0.5, std::min(sx, sy));
        const auto r = [sx, sy](int x, int y, int w, int h) {
            return QRect(int(x * sx), int(y * sy), int(w * sx), int(h * sy));
        };
        m_didascaliaOpzioni->setFont(Schermo::carattere("Verdana", 9 * sc, true));
        m_didascaliaOpzioni->setGeometry(r(40, 60, 720, 40));
        m_barraRighe->setGeometry(r(40, 120, 400, 30));
        m_etichettaRighe->setFont(Schermo::carattere("Verdana", 9.75 * sc, false));
        m_etichettaRighe->setGeometry(r(40, 160, 200, 30));
        m_pulsanteChiudiOpzioni->setFont(Schermo::carattere("Verdana", 14.25 * sc, false));
        m_pulsanteChiudiOpzioni->setGeometry(r(600, 460, 160, 60));
    });
    connect(m_barraRighe, &QScrollBar::valueChanged, this, [this](int v) {
        m_turno->setNumeroRighe(v);
        m_etichettaRighe->setText(QString::number(m_turno->NumeroRighe()));
    });
    connect(m_pulsanteChiudiOpzioni, &QPushButton::clicked, m_pannelloOpzioni,
            &PannelloCoprente::chiudi);
    connect(m_pannelloOpzioni, &PannelloCoprente::chiuso, this, &SchermoAbbina::chiudiOpzioni);
}

void SchermoAbbina::apriOpzioni()
{
    if (m_pannelloOpzioni->aperto())
        return;
    // The board stands still under the panel, and the keys leave the pupil's sinks for the
    // teacher's controls until "Chiudi".
    cornice()->fermaTimer();
    m_barraRighe->setValue(m_turno->NumeroRighe());
    m_etichettaRighe->setText(QString::number(m_turno->NumeroRighe()));
    m_pannelloOpzioni->apri();
    m_barraRighe->setFocus(Qt::OtherFocusReason);
}

void SchermoAbbina::chiudiOpzioni()
{
    m_turno->NuovoTurno();
    cornice()->avviaTimer();
}

void SchermoAbbina::dropSuBersaglio(int carta, int bersaglio)
{
    if (m_scansione)
        return;
    m_turno->trascina(carta, bersaglio);
}

QWidget *SchermoAbbina::sceltaEvidenziata() const
{
    // The choice is the row the predicate frame stands on; the subject frame only shows which
    // card is being matched.
    if (!scansione() || !m_turno->evidenziatoriVisibili())
        return nullptr;
    if (m_evidenziatoreGruppo && m_turno->gruppoEvidenziato() >= 0)
        return m_evidenziatoreGruppo;
    return m_bersagli[size_t(m_turno->IndiceScansione())];
}

QString SchermoAbbina::fraseDaLeggere() const
{
    // The subject being matched, heard before the predicates offered for it.
    if (!scansione() || !m_turno->evidenziatoriVisibili())
        return {};
    return m_turno->testoCarta(m_turno->soggettoCorrente());
}

void SchermoAbbina::aggiorna()
{
    const bool vuota = m_turno->nessunaFrase();
    if (!vuota)
        Colori::sfondo(superficie(), Colori::daPacked(m_turno->coloreSfondo()));
    for (int i = 0; i < TurnoAbbina::kRighe; ++i) {
        CartaTrascinabile *c = m_carte[size_t(i)];
        const QString carta = m_turno->testoCarta(i);
        testi().scrivi(c, carta);
        // A card with text is named by it, and follows it; an empty one by what it is.
        c->setAccessibleName(carta.isEmpty() ? QStringLiteral("carta vuota")
                                             : testi().nomeAccessibile(carta));
        c->setEnabled(!m_turno->abbinata(i));
        const int posto = m_turno->rigaDellaCarta(i);
        if (posto >= 0)
            resizer()->spostaProgetto(c, progettoCarta(m_scansione, posto));
        c->setVisible(!vuota && posto >= 0);

        BersaglioRilascio *r = m_bersagli[size_t(i)];
        const QString riga = m_turno->testoRiga(i);
        testi().scrivi(r, riga);
        r->setVisible(!vuota && i < m_turno->righe());
    }
    if (!m_scansione)
        return;
    const bool visibili = m_turno->evidenziatoriVisibili();
    m_evidenziatoreCarta->setVisible(visibili);
    m_evidenziatoreBersaglio->setVisible(visibili);
    if (visibili) {
        m_evidenziatoreCarta->SistemaShape(m_carte[size_t(m_turno->soggettoCorrente())]);
        m_evidenziatoreBersaglio->SistemaShape(m_bersagli[size_t(m_turno->IndiceScansione())]);
    }
    if (m_evidenziatoreGruppo)
        mostraGruppo();
}

void SchermoAbbina::mostraGruppo()
{
    // While the groups are scanned the group of rows stands in its frame in place of the row's,
    // and is read as the group and its predicates still to match.
    const int g = m_turno->gruppoEvidenziato();
    m_evidenziatoreGruppo->setVisible(g >= 0);
    if (g < 0)
        return;
    m_evidenziatoreBersaglio->hide();
    QList<QWidget *> righe;
    QStringList predicati;
    for (int i : m_turno->gruppi().vociDelGruppo(g)) {
        righe.append(m_bersagli[size_t(i)]);
        if (!m_turno->abbinata(i))
            predicati.append(m_turno->testoRiga(i));
    }
    m_evidenziatoreGruppo->SistemaShape(righe);
    m_evidenziatoreGruppo->mostraUscita(m_turno->gruppi().sullUscita());
    m_evidenziatoreGruppo->setAccessibleName(
        m_turno->gruppi().nomeCornice(ScansioneGruppi::Forma::Gruppo, predicati));
}

#include "schermoriconosci.h"

#include "core/statoapplicazione.h"
#include "frame/contestoesercizio.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/etichetta.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QAction>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <cmath>

namespace {
constexpr qreal kPuntiParti = 20.25;
// Design places, in pixels of the 800 × 560 design: the sentence's row, the bar's top, the list.
constexpr int kAltoRiga = 70;
constexpr int kAltezzaRiga = 44;
constexpr int kAltoBarra = kAltoRiga + kAltezzaRiga + 2;
const QRect kProgettoElenco(8, 180, 392, 270);
// Units per design pixel: the positions of the rules are in 1/1440 inch, 15 to a pixel.
constexpr int kUnitaPerPixel = 15;

const QColor kGiusta(0x80, 0xFF, 0x80);
const QColor kSbagliata(0xFF, 0x00, 0x00);

ConfigSchermo configSchermo(const AspettoRiconosci &a)
{
    ConfigSchermo c;
    c.nome = a.nome;
    c.sfondo = a.sfondo;
    c.scansione = a.regole.scansione;
    c.cornice.titoloReport = a.regole.titoloReport;
    c.cornice.chiediUscita = !a.regole.scansione;
    c.tipoLista = a.tipoLista;
    // The middle field, the part to recognise, always goes to the predicate.
    c.campi = {&Frase::soggetto, &Frase::predicato, &Frase::espansione};
    return c;
}

QString nomeParte(int i)
{
    static const char *const nomi[] = {"Et1", "Et2", "et3"};
    return QString::fromLatin1(nomi[i]);
}
} // namespace

SchermoRiconosci::SchermoRiconosci(ContestoEsercizio &contesto, AspettoRiconosci aspetto)
    : SchermoEsercizio(contesto, configSchermo(aspetto)), m_aspetto(std::move(aspetto)),
      m_turno(new TurnoRiconosci(frasi(), contesto.stato.casuale, m_aspetto.regole, this))
{
    const bool scan = m_aspetto.regole.scansione;
    const Impostazioni &imp = contesto.stato.impostazioni;

    m_istruzione = creaTesto(QStringLiteral("Label5"), m_aspetto.istruzione,
                             Schermo::carattere("Verdana", 12, false));
    m_istruzione->setGeometry(8, 15, 600, 30);

    for (int i = 0; i < TurnoRiconosci::kParti; ++i) {
        auto *e = new Etichetta(QString(), superficie());
        e->setObjectName(nomeParte(i));
        e->setFont(Schermo::carattere("Arial", kPuntiParti, false));
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        e->setMargin(0);
        e->setIndent(0);
        e->setGeometry(8 + 100 * i, kAltoRiga, 100, kAltezzaRiga);
        // A part answered is disabled on the mouse screen: its words stay black on its colour.
        Colori::testo(e, Qt::black);
        Colori::sfondo(e, Qt::white);
        if (!scan) {
            if (!imp.CursoreDiSistema)
                e->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
            connect(e, &Etichetta::cliccata, this, [this, i] { m_turno->clicca(i); });
        }
        m_parti[size_t(i)] = e;
    }

    m_elencoParti = new QListWidget(superficie());
    m_elencoParti->setObjectName(QStringLiteral("List1"));
    m_elencoParti->setAccessibleName(QStringLiteral("parti riconosciute"));
    m_elencoParti->setFont(Schermo::carattere("Verdana", 12, false));
    m_elencoParti->setGeometry(kProgettoElenco);
    // The keys stay with the pupil's sinks; the list still scrolls with the mouse.
    m_elencoParti->setFocusPolicy(Qt::NoFocus);
    m_elencoParti->setSelectionMode(QAbstractItemView::NoSelection);
    m_elencoParti->verticalScrollBar()->setAccessibleName(
        QStringLiteral("scorri le parti riconosciute"));
    m_elencoParti->horizontalScrollBar()->setAccessibleName(
        QStringLiteral("scorri le parti riconosciute"));

    if (scan) {
        m_evidenziatore = new QFrame(superficie());
        m_evidenziatore->setObjectName(QStringLiteral("Shape1"));
        m_evidenziatore->setAccessibleName(QStringLiteral("barra"));
        const QColor luce = Colori::daPacked(imp.ColoreScansione);
        Colori::sfondo(m_evidenziatore, luce);
        // Edged in black or white, the bar shows whatever the highlight colour.
        Colori::testo(m_evidenziatore, Colori::contrasto(luce));
        m_evidenziatore->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_evidenziatore->setLineWidth(1);
        m_evidenziatore->setGeometry(0, kAltoBarra,
                                     TurnoRiconosci::kLarghezzaBarra / kUnitaPerPixel,
                                     TurnoRiconosci::kAltezzaBarra / kUnitaPerPixel);
        m_evidenziatore->hide();
    }

    // "Azzera conteggio" also empties the list of recognised parts.
    connect(cornice()->voce(CorniceEsercizio::Voce::Azzera), &QAction::triggered, m_turno,
            &TurnoRiconosci::azzeraRiconosciute);
    apri(m_turno);
}

int SchermoRiconosci::inPixel(int unita) const
{
    const double pixel =
        double(unita) * superficie()->width() / (kUnitaPerPixel * config().progetto.width());
    return int(std::lround(pixel));
}

QWidget *SchermoRiconosci::sceltaEvidenziata() const
{
    // The part the bar stands under; between two parts, none.
    if (!m_evidenziatore)
        return nullptr;
    for (int i = 0; i < TurnoRiconosci::kParti; ++i)
        if (m_turno->tiene(i))
            return m_parti[size_t(i)];
    return nullptr;
}

QString SchermoRiconosci::fraseDaLeggere() const { return m_turno->frase(); }

void SchermoRiconosci::aggiorna()
{
    const bool vuota = m_turno->nessunaFrase();
    if (m_aspetto.regole.coloreCasuale)
        Colori::sfondo(superficie(), Colori::daPacked(m_turno->coloreSfondo()));

    for (int i = 0; i < TurnoRiconosci::kParti; ++i) {
        Etichetta *e = m_parti[size_t(i)];
        const QString &testo = m_turno->parte(i);
        testi().scrivi(e, testo);
        // A part with words is named by them, and follows them; an empty one, hidden, by its
        // objectName.
        e->setAccessibleName(testo.trimmed().isEmpty() ? nomeParte(i)
                                                       : testi().nomeAccessibile(testo));
        QColor sfondo = Qt::white;
        switch (m_turno->statoParte(i)) {
        case TurnoRiconosci::StatoParte::Giusta:
            sfondo = kGiusta;
            break;
        case TurnoRiconosci::StatoParte::Sbagliata:
            sfondo = kSbagliata;
            break;
        case TurnoRiconosci::StatoParte::Bianca:
            break;
        }
        Colori::sfondo(e, sfondo);
        if (!m_aspetto.regole.scansione)
            e->setEnabled(m_turno->abilitata(i));
        // An empty part takes no room.
        e->setVisible(!vuota && !testo.isEmpty());
    }
    disponiParti();

    if (m_evidenziatore) {
        const int x = inPixel(m_turno->barra());
        const int w = inPixel(m_turno->barra() + TurnoRiconosci::kLarghezzaBarra) - x;
        const QRect verticale = resizer()->mappa(
            QRect(0, kAltoBarra, 1, TurnoRiconosci::kAltezzaBarra / kUnitaPerPixel));
        m_evidenziatore->setGeometry(x, verticale.top(), std::max(2, w), verticale.height());
        m_evidenziatore->setVisible(!vuota);
    }

    const QStringList &riconosciute = m_turno->riconosciute();
    if (!testi().mostra(m_elencoParti, riconosciute)) {
        testi().scrivi(m_elencoParti, riconosciute);
        m_elencoParti->scrollToBottom();
    }
}

void SchermoRiconosci::disponiParti()
{
    // The resizer's font, smaller only when the whole sentence would not fit in the row.
    QFont carattere = m_parti[0]->font();
    carattere.setPointSizeF(kPuntiParti * testi().lettura().ingrandimento() *
                            resizer()->scalaCaratteri());
    const int disponibile = superficie()->width() - 2 * inPixel(TurnoRiconosci::kMargine);
    auto larghezzaFrase = [this](const QFont &f) {
        const QFontMetricsF fm(f);
        qreal totale = 0;
        for (int i = 0; i < TurnoRiconosci::kParti; ++i)
            totale += fm.horizontalAdvance(testi().mostrato(m_turno->parte(i))) + 1;
        return totale;
    };
    for (int prova = 0; prova < 8 && disponibile > 0; ++prova) {
        const qreal totale = larghezzaFrase(carattere);
        if (totale <= disponibile)
            break;
        carattere.setPointSizeF(
            std::max(4.0, carattere.pointSizeF() * disponibile / totale * 0.99));
    }

    // Measured in the font the labels really draw in (a substitute where Arial is missing),
    // rounded up so that no part is drawn narrower than its words.
    const double pixelPerUnita =
        double(superficie()->width()) / (kUnitaPerPixel * config().progetto.width());
    std::array<int, TurnoRiconosci::kParti> larghezze{};
    for (int i = 0; i < TurnoRiconosci::kParti; ++i) {
        Etichetta *e = m_parti[size_t(i)];
        if (e->font() != carattere)
            e->setFont(carattere);
        const QString testo = testi().mostrato(m_turno->parte(i));
        if (testo.isEmpty())
            continue;
        // As wide as the label asks to be too, which spaced letters may round up.
        const qreal pixel = std::max<qreal>(QFontMetricsF(e->font()).horizontalAdvance(testo),
                                            QFontMetrics(e->font()).size(0, testo).width()) +
                            1;
        larghezze[size_t(i)] = int(std::ceil(pixel / pixelPerUnita));
    }
    m_turno->impostaLarghezze(larghezze);

    const QRect riga = resizer()->mappa(QRect(0, kAltoRiga, 1, kAltezzaRiga));
    for (int i = 0; i < TurnoRiconosci::kParti; ++i) {
        const int x = inPixel(m_turno->sinistra(i));
        const int w = inPixel(m_turno->destra(i)) - x;
        m_parti[size_t(i)]->setGeometry(x, riga.top(), std::max(1, w), riga.height());
    }
}

#include "form8.h"

#include "core/punteggio.h"
#include "core/statoapplicazione.h"
#include "frame/contestoesercizio.h"
#include "input/evidenziatore.h"
#include "platform/colori.h"
#include "platform/etichettaadattata.h"
#include "platform/immagini.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"
#include "pulsanteparola.h"

#include <QPushButton>

namespace {
const QColor kSfondo(0x00, 0xC0, 0x00);
const QColor kSpento(0xEF, 0xEF, 0xEF);
const QColor kTestoSpento(0x70, 0x70, 0x70);

// Design places at 800 x 560: the sentence across the top, the words in three rows of four, the
// commands in a row at the bottom under columns 1, 2 and 4, "Togli l'ultima parola" under 3.
constexpr int kColonne = 4;
QRect progettoFrase() { return QRect(10, 10, 780, 130); }
QRect progettoCella(int riga, int colonna)
{
    return QRect(8 + colonna * 198, 155 + riga * 90, 190, 80);
}
QRect progettoComando(int colonna) { return QRect(8 + colonna * 198, 440, 190, 90); }

ConfigSchermo configSchermo(const StatoApplicazione &stato)
{
    ConfigSchermo c;
    c.nome = QStringLiteral("Form8");
    c.sfondo = kSfondo;
    // One screen for every mode: the keyboard modes get the scanning component.
    c.scansione = stato.impostazioni.modalita() != ModoMouse;
    c.varianti.fermaSoloSuCarattere = false; // any key going down holds the automatic step
    c.cornice.titoloReport = QStringLiteral("      RIORDINA LA FRASE  ");
    // The question in every mode; the counters are the screen's and go with it.
    c.cornice.chiediUscita = true;
    c.cornice.azzeraAllUscita = false;
    c.cornice.avantiSpento = kSpento;
    // "Avanti" takes a click in every mode: a teacher beside the pupil may move on with the mouse.
    c.cornice.avantiAccesoCliccabile = true;
    c.tipoLista = TipoLista::FrasiDaOrdinare;
    c.campi = {&Frase::frase};
    c.progettoAvanti = progettoComando(3);
    return c;
}

// A button in its colour: the highlight in the teacher's colour with its caption and a border
// in black or white by contrast, so that it shows whatever the colour; otherwise #EFEFEF.
void disegnaPulsante(QPushButton *b, bool acceso, const QColor &luce)
{
    if (acceso)
        Colori::pulsantePieno(b, luce, Colori::contrasto(luce), Colori::contrasto(luce));
    else
        Colori::pulsantePieno(b, kSpento, b->isEnabled() ? QColor(Qt::black) : kTestoSpento);
}
// The caption of "Ricomincia", also read with the group it stands in.
QString testoRicomincia() { return QStringLiteral("Ricomincia"); }
QString testoTogli() { return QStringLiteral("Togli l'ultima parola"); }
} // namespace

Form8::Form8(ContestoEsercizio &contesto)
    : SchermoEsercizio(contesto, configSchermo(contesto.stato)),
      m_turno(new TurnoOrdine(frasi(), contesto.stato.casuale, config().scansione, this)),
      m_punteggio(new Punteggio(this))
{
    cornice()->usaPunteggio(*m_punteggio);
    const Impostazioni &imp = contesto.stato.impostazioni;
    const bool puntatori = !config().scansione && !imp.CursoreDiSistema;

    m_fraseCostruita = new EtichettaAdattata(superficie());
    m_fraseCostruita->setObjectName(QStringLiteral("Label3"));
    m_fraseCostruita->setFont(Schermo::carattere("Arial", 21.75, true));
    m_fraseCostruita->setPuntiProgetto(21.75);
    m_fraseCostruita->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_fraseCostruita->setFrameShape(QFrame::Box);
    m_fraseCostruita->setMargin(8);
    Colori::sfondo(m_fraseCostruita, Qt::white);
    m_fraseCostruita->setGeometry(progettoFrase());

    for (int i = 0; i < kMassimoParole; ++i) {
        auto *b = new PulsanteParola(i, superficie());
        b->setFont(Schermo::carattere("Verdana", 14.25, true));
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(progettoCella(i / kColonne, i % kColonne));
        if (puntatori)
            b->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
        connect(b, &QPushButton::clicked, m_turno, [this, i] { m_turno->UsaBottone(i); });
        m_pulsantiParola[size_t(i)] = b;
    }

    const auto comando = [&](const char *nome, const QString &testo, int colonna) {
        auto *b = new QPushButton(superficie());
        b->setObjectName(QString::fromLatin1(nome));
        testi().scrivi(b, testo);
        b->setFont(Schermo::carattere("Verdana", 14.25, true));
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(40, 40));
        b->setGeometry(progettoComando(colonna));
        if (puntatori)
            b->setCursor(Immagini::cursore(Immagini::Puntatore::Mano));
        return b;
    };
    m_pulsanteRicomincia = comando("Command3D1", testoRicomincia(), 0);
    m_pulsanteRicomincia->setIcon(Immagini::icona(QStringLiteral("ricomincia")));
    m_pulsanteConferma = comando("SSCommand1", QStringLiteral("Conferma"), 1);
    m_pulsanteConferma->setIcon(Immagini::icona(QStringLiteral("conferma")));
    if (contesto.stato.accesso.TogliUltimaParola) {
        // Two lines on the button, read as one text.
        m_pulsanteTogli = comando("TogliUltimaParola", QStringLiteral("Togli l'ultima\nparola"), 2);
        m_pulsanteTogli->setAccessibleName(testoTogli());
        m_pulsanteTogli->setIcon(Immagini::icona(QStringLiteral("togli")));
        m_turno->impostaTogli(true);
        connect(m_pulsanteTogli, &QPushButton::clicked, m_turno,
                &TurnoOrdine::TogliUltimaParola);
    }
    connect(m_pulsanteRicomincia, &QPushButton::clicked, m_turno, &TurnoOrdine::Ricomincia);
    connect(m_pulsanteConferma, &QPushButton::clicked, m_turno, &TurnoOrdine::Conferma);
    connect(m_turno, &TurnoOrdine::paroleMancanti, this, &Form8::avvisaParoleMancanti);

    QPushButton *avanti = pulsanteAvanti();
    testi().scrivi(avanti, QStringLiteral("Avanti"));
    avanti->setFont(Schermo::carattere("Verdana", 14.25, true));

    const ModoInput modo = imp.modalita();
    if (contesto.stato.accesso.ScansioneAGruppi &&
        (modo == ModoScansioneManuale || modo == ModoScansioneAutomatica)) {
        m_turno->impostaGruppi(true, kColonne, contesto.stato.accesso.UscitaDalGruppo);
        m_evidenziatoreGruppo = creaEvidenziatoreGruppo(QStringLiteral("ShapeGruppo"), 5);
    }

    apri(m_turno);
}

QPushButton *Form8::pulsanteAvanti() const { return cornice()->pulsanteAvanti(); }

void Form8::avvisaParoleMancanti()
{
    // The scanning stands still while the message is open.
    cornice()->fermaTimer();
    Messaggi::errore(this, QStringLiteral("Devi usare tutte le parole"));
    if (!cornice()->reportVisibile())
        cornice()->avviaTimer();
}

QString Form8::fraseDaLeggere() const
{
    // The words put in order so far, heard after each one is placed; never the sentence itself.
    return m_turno->costruita();
}

QWidget *Form8::sceltaEvidenziata() const
{
    if (!scansione())
        return nullptr;
    switch (m_turno->evidenziato()) {
    case TurnoOrdine::Scelta::Parola: {
        // The word just placed keeps the highlight until the next step, but is no choice.
        const int i = m_turno->parolaEvidenziata();
        return i >= 0 && i < kMassimoParole && m_turno->abilitato(i) ? m_pulsantiParola[size_t(i)]
                                                                     : nullptr;
    }
    case TurnoOrdine::Scelta::Ricomincia:
        return m_pulsanteRicomincia;
    case TurnoOrdine::Scelta::Conferma:
        return m_pulsanteConferma;
    case TurnoOrdine::Scelta::TogliParola:
        return m_pulsanteTogli;
    case TurnoOrdine::Scelta::Avanti:
        return pulsanteAvanti();
    case TurnoOrdine::Scelta::Gruppo:
        return m_evidenziatoreGruppo;
    case TurnoOrdine::Scelta::Nessuno:
        break;
    }
    return nullptr;
}

void Form8::aggiorna()
{
    const QColor luce = Colori::daPacked(contesto().stato.impostazioni.ColoreScansione);
    const TurnoOrdine::Scelta evidenziato = m_turno->evidenziato();
    const bool vuota = m_turno->nessunaFrase();

    testi().scrivi(m_fraseCostruita, m_turno->costruita());
    // Named by the words placed so far, and following them; before the first, by what it is.
    m_fraseCostruita->setAccessibleName(m_turno->costruita().isEmpty()
                                            ? QStringLiteral("La frase da costruire")
                                            : testi().nomeAccessibile(m_turno->costruita()));

    for (int i = 0; i < kMassimoParole; ++i) {
        PulsanteParola *b = m_pulsantiParola[size_t(i)];
        const QString parola = m_turno->didascalia(i);
        const bool acceso = m_turno->parolaEvidenziata() == i;
        b->setDidascalia(testi().mostrato(parola));
        b->etichetta()->setAccessibleName(testi().nomeAccessibile(parola));
        b->setAccessibleName(parola.isEmpty() ? QStringLiteral("Parola già usata") : parola);
        b->setEnabled(m_turno->abilitato(i));
        b->setVisible(!vuota && m_turno->visibile(i));
        disegnaPulsante(b, acceso, luce);
        b->setColoreTesto(acceso ? Colori::contrasto(luce) : QColor(Qt::black));
    }

    // Without a sentence the notice stands alone over the grid.
    m_pulsanteRicomincia->setVisible(!vuota);
    m_pulsanteRicomincia->setEnabled(m_turno->ricominciaAbilitata());
    disegnaPulsante(m_pulsanteRicomincia, evidenziato == TurnoOrdine::Scelta::Ricomincia, luce);
    m_pulsanteConferma->setVisible(!vuota && m_turno->confermaVisibile());
    m_pulsanteConferma->setEnabled(!vuota && m_turno->confermaAbilitata());
    disegnaPulsante(m_pulsanteConferma, evidenziato == TurnoOrdine::Scelta::Conferma, luce);
    if (m_pulsanteTogli) {
        m_pulsanteTogli->setVisible(m_turno->togliVisibile());
        m_pulsanteTogli->setEnabled(m_turno->togliAbilitata());
        disegnaPulsante(m_pulsanteTogli, evidenziato == TurnoOrdine::Scelta::TogliParola, luce);
    }
    // With the mouse "Avanti" is enabled rather than lit: drawn like the other commands.
    if (!config().scansione)
        disegnaPulsante(pulsanteAvanti(), false, luce);
    if (m_evidenziatoreGruppo)
        mostraGruppo();
}

void Form8::mostraGruppo()
{
    // The group of words, or "Ricomincia", stands in the frame and is read with its words.
    const int g = m_turno->gruppoEvidenziato();
    m_evidenziatoreGruppo->setVisible(g >= 0 && !m_turno->nessunaFrase());
    if (g < 0)
        return;
    QList<QWidget *> scelte;
    QStringList testi;
    for (int i : m_turno->gruppi().vociDelGruppo(g)) {
        if (i == m_turno->NumeroParole()) {
            scelte.append(m_pulsanteRicomincia);
            testi.append(testoRicomincia());
        } else if (i > m_turno->NumeroParole()) {
            scelte.append(m_pulsanteTogli);
            testi.append(testoTogli());
        } else {
            scelte.append(m_pulsantiParola[size_t(i)]);
            if (m_turno->abilitato(i))
                testi.append(m_turno->didascalia(i));
        }
    }
    m_evidenziatoreGruppo->SistemaShape(scelte);
    m_evidenziatoreGruppo->mostraUscita(m_turno->gruppi().sullUscita());
    m_evidenziatoreGruppo->setAccessibleName(
        m_turno->gruppi().nomeCornice(ScansioneGruppi::Forma::Gruppo, testi));
}

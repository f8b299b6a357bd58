#include "schermoesercizio.h"

#include "core/ripasso.h"
#include "core/statoapplicazione.h"
#include "exercises/comune/cartatrascinabile.h"
#include "exercises/comune/sostaschermo.h"
#include "exercises/comune/turnobase.h"
#include "frame/cambialista.h"
#include "frame/contestoesercizio.h"
#include "frame/suoni.h"
#include "input/accessomessaggi.h"
#include "input/evidenziatore.h"
#include "input/sostapuntatore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <utility>

SchermoEsercizio::SchermoEsercizio(ContestoEsercizio &contesto, ConfigSchermo config)
    : m_contesto(contesto), m_config(std::move(config)), m_testi(contesto.stato.accesso.Lettura),
      m_superficie(new QWidget(this)), m_annuncio(contesto.stato.accesso, &contesto.lettore)
{
    const Impostazioni &imp = contesto.stato.impostazioni;
    const bool scan = m_config.scansione;
    setObjectName(m_config.nome);
    setWindowTitle(QStringLiteral("Lessivo"));
    setAccessibleName(m_config.cornice.titoloReport.trimmed());
    setCentralWidget(m_superficie);
    m_superficie->resize(m_config.progetto);
    Colori::sfondo(m_superficie, m_config.sfondo);

    ConfigCornice cfg = m_config.cornice;
    cfg.schermoScansione = scan;
    if (scan) {
        m_scansione = new Scansione(m_superficie, imp.modalita(),
                                    imp.velocita(contesto.stato.accesso.PassoSottoIlSecondo),
                                    m_config.varianti);
        m_scansione->impostaFiltro(contesto.stato.filtroScansione());
        m_scansione->impostaSensori(contesto.stato.accesso.sensori());
        if (contesto.stato.accesso.attesaVoce())
            m_scansione->impostaAttesaVoce(&contesto.lettore);
        m_annuncio.seguiScansione(m_scansione);
        cfg.scansione = m_scansione;
        if (contesto.stato.accesso.SuonoPasso)
            connect(&m_annuncio, &EvidenziataAnnunciata::passo, this,
                    [&suoni = contesto.suoni](bool gruppo) { suoni.SuonoPasso(gruppo); });
    }
    new AccessoMessaggi(this, contesto.stato.accessoSchermo(imp, contesto.stato.accesso));
    cfg.voceCambiaLista = didascaliaCambiaLista(m_config.schermoEspansioni);
    m_cornice = new CorniceEsercizio(this, m_superficie, contesto, cfg);
    connect(m_cornice, &CorniceEsercizio::richiestoMenu, this, &SchermoEsercizio::richiestoMenu);
    connect(m_cornice, &CorniceEsercizio::richiestoCambioLista, this,
            &SchermoEsercizio::cambiaLista);
    m_cornice->pulsanteAvanti()->setGeometry(m_config.progettoAvanti);
    m_testi.scrivi(m_cornice->pulsanteAvanti(), m_cornice->pulsanteAvanti()->text());
    if (!scan && !imp.CursoreDiSistema)
        m_cornice->pulsanteAvanti()->setCursor(
            Immagini::cursore(Immagini::Puntatore::FrecciaAvanti));

    const QSize p = m_config.progetto;
    m_messaggio = new QLabel(m_superficie);
    m_messaggio->setObjectName(QStringLiteral("messaggio"));
    m_messaggio->setFont(Schermo::carattere("Arial", 14, true));
    m_messaggio->setWordWrap(true);
    m_messaggio->setAlignment(Qt::AlignCenter);
    m_messaggio->setFrameShape(QFrame::Box);
    Colori::sfondo(m_messaggio, Qt::white);
    m_messaggio->setGeometry(60, p.height() * 45 / 100, p.width() - 120, 200);
    m_messaggio->hide();
}

QLabel *SchermoEsercizio::creaTesto(const QString &nome, const QString &testo,
                                    const QFont &carattere)
{
    auto *l = new QLabel(m_superficie);
    l->setObjectName(nome);
    l->setFont(carattere);
    m_testi.scrivi(l, testo);
    return l;
}

Evidenziatore *SchermoEsercizio::creaEvidenziatore(const QString &nome, int bordo)
{
    auto *c = new Evidenziatore(nome, bordo, m_superficie);
    c->setColore(Colori::daPacked(m_contesto.stato.impostazioni.ColoreScansione));
    c->impostaSpessore(m_contesto.stato.accesso.livelloSpessore());
    c->hide();
    return c;
}

Evidenziatore *SchermoEsercizio::creaEvidenziatoreGruppo(const QString &nome, int bordo)
{
    Evidenziatore *c = creaEvidenziatore(nome, bordo);
    c->impostaGruppo(m_contesto.stato.accesso.TintaGruppo);
    return c;
}

void SchermoEsercizio::apri(TurnoBase *turno)
{
    m_turno = turno;
    if (m_scansione) {
        connect(m_scansione, &Scansione::successivo, turno, &TurnoBase::successivo);
        connect(m_scansione, &Scansione::precedente, turno, &TurnoBase::precedente);
        connect(m_scansione, &Scansione::seleziona, turno, &TurnoBase::Confermato);
        connect(m_scansione, &Scansione::passo, turno, &TurnoBase::passo);
        connect(turno, &TurnoBase::turnoIniziato, m_scansione, &Scansione::turnoIniziato);
        connect(turno, &TurnoBase::gruppoEntrato, m_scansione, &Scansione::turnoIniziato);
    }
    connect(m_cornice, &CorniceEsercizio::avantiPremuto, turno, &TurnoBase::NuovoTurno);
    connect(turno, &TurnoBase::esito, m_cornice, &CorniceEsercizio::esito);
    connect(turno, &TurnoBase::cambiato, this, &SchermoEsercizio::disegna);
    connect(turno, &TurnoBase::concluso, this, &SchermoEsercizio::turnoConcluso);
    if (m_scansione) {
        connect(turno, &TurnoBase::esito, this, [this](bool giusto, const QString &riga) {
            if (giusto)
                m_annuncio.leggiFrase(riga);
            else if (m_contesto.stato.accesso.rileggiDopoErrore())
                // What the pupil must hear to answer is read again with the screen's redraw.
                m_fraseDaRileggere = true;
        });
        // The turn's sentence is asked for once the screen shows the new turn (see disegna).
        connect(turno, &TurnoBase::turnoIniziato, this, [this] { m_turnoDaAnnunciare = true; });
    }

    // The resizer records every control of the surface at its design place and font: it starts
    // once the screen has placed its own, in the reading font.
    m_testi.preparaCaratteri(m_superficie);
    m_resizer = new EssResizer(m_superficie, m_config.progetto);
    m_resizer->registraProgetto();
    connect(m_resizer, &EssResizer::ridimensionato, this, &SchermoEsercizio::disegna);
    if (!m_config.scansione && m_contesto.stato.accesso.SchermoTattile)
        CartaTrascinabile::abilitaTocco(m_superficie);
    if (!m_config.scansione)
        m_sosta = installaSosta(m_superficie, m_contesto.stato.accesso,
                                Colori::daPacked(m_contesto.stato.impostazioni.ColoreScansione));
    // The exercise's menu bar is the pupil's in mouse mode ("Esci", "Esercizi completati"): a
    // pupil who only dwells reaches it too.
    if (m_sosta)
        m_sosta->impostaBarra(menuBar());

    // Loading: score to 0, the list, the title line; the mouse screen starts its first turn now,
    // the scanning screen when it is first shown.
    m_cornice->apri();
    CaricaLista();
    if (!m_config.scansione)
        turno->NuovoTurno();
    else
        disegna();
}

EsitoCaricamento SchermoEsercizio::CaricaLista()
{
    ListaCaricata lista = m_contesto.stato.carica(m_config.tipoLista, m_config.campi);
    m_frasi = std::move(lista.frasi);
    m_caricamento = lista.esito;
    if (m_turno)
        m_turno->impostaRipasso(m_contesto.ripasso ? m_contesto.ripasso->ripassoDi(listaInUso())
                                                   : nullptr);
    m_avvisoTroncata = m_caricamento.troncata;
    m_avvisoLista = avvisoLista();
    if ((m_avvisoTroncata || !m_avvisoLista.isEmpty()) && isVisible())
        QTimer::singleShot(0, this, &SchermoEsercizio::avvisaMaestra);
    return m_caricamento;
}

QString SchermoEsercizio::listaInUso() const
{
    return m_contesto.stato.impostazioni.percorso(m_config.tipoLista);
}

void SchermoEsercizio::avvisa(const QString &testo)
{
    m_cornice->fermaTimer();
    // What the exercise is told of is for the teacher; the pupil's work goes on.
    Messaggi::informazione(this, testo);
    if (!m_cornice->reportVisibile())
        m_cornice->avviaTimer();
}

void SchermoEsercizio::cambiaLista()
{
    // No highlight moves and no sink takes the focus while the dialog is open.
    m_cornice->fermaTimer();
    const std::optional<QString> scelto =
        scegliLista(this, m_contesto.stato.cartellaProgramma,
                    {m_config.tipoLista, m_config.schermoEspansioni, nullptr});
    if (!scelto) {
        // The turn on screen goes on. The scanning starts again in every mode: left stopped,
        // the automatic step would stand frozen until the pupil's next press, which would then
        // both restart it and select.
        m_cornice->avviaTimer();
        return;
    }
    m_contesto.stato.impostazioni.percorso(m_config.tipoLista) = *scelto;
    CaricaLista();
    // What the teacher must hear of the new list comes first, on the board that was there.
    if (m_config.avvisoPrimaDelTimer && isVisible())
        avvisaMaestra();
    m_cornice->avviaTimer();
    // A new turn on the new list; the score and the report stay as they were.
    if (m_turno)
        m_turno->NuovoTurno();
}

void SchermoEsercizio::avvisaMaestra()
{
    if (!m_avvisoTroncata && m_avvisoLista.isEmpty())
        return;
    const bool troncata = std::exchange(m_avvisoTroncata, false);
    const QString lista = std::exchange(m_avvisoLista, QString());
    m_cornice->fermaTimer();
    if (troncata)
        Messaggi::informazione(this, QStringLiteral("La lista in uso contiene %1 frasi: il "
                                                    "programma ne usa soltanto le prime %2.")
                                         .arg(m_caricamento.frasiNelFile)
                                         .arg(kMassimoFrasi));
    if (!lista.isEmpty())
        Messaggi::informazione(this, lista);
    if (!m_cornice->reportVisibile())
        m_cornice->avviaTimer();
}

void SchermoEsercizio::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (m_avvisoTroncata || !m_avvisoLista.isEmpty())
        QTimer::singleShot(0, this, &SchermoEsercizio::avvisaMaestra);
    if (m_attivato || !m_config.scansione || !m_turno)
        return;
    // The first activation of a scanning screen: the first turn, then the pace.
    m_attivato = true;
    m_turno->NuovoTurno();
    m_scansione->avvia();
}

void SchermoEsercizio::disegna()
{
    if (!m_turno)
        return;
    m_cornice->mostraAvanti(m_turno->avantiAcceso());
    aggiorna();

    const bool vuota = m_turno->nessunaFrase();
    if (vuota) {
        QString testo = m_caricamento.illeggibile
                            ? QStringLiteral("Non è stato possibile leggere la lista in uso.")
                            : m_turno->avvisoNessunaFrase();
        if (testo.isEmpty())
            testo = QStringLiteral("La lista in uso non contiene nessuna frase utilizzabile.");
        testo += QStringLiteral("\nScegli un'altra lista con «%1» nel menù in alto, oppure torna "
                                "al menù con «Esci».")
                     .arg(didascaliaCambiaLista(m_config.schermoEspansioni));
        m_testi.scrivi(m_messaggio, testo);
    }
    m_messaggio->setVisible(vuota);
    if (vuota)
        m_messaggio->raise();
    annunciaEvidenziata();
}

void SchermoEsercizio::annunciaEvidenziata()
{
    // Every move, select and new turn redraws the screen: the highlight is followed from here,
    // after the controls show the turn's texts. Speaking returns at once, so the scanning pace
    // is the same with or without it.
    if (!m_scansione)
        return;
    const bool nuovoTurno = std::exchange(m_turnoDaAnnunciare, false);
    const bool rileggi = std::exchange(m_fraseDaRileggere, false);
    const QString frase = m_turno->nessunaFrase() ? QString() : fraseDaLeggere().simplified();
    if (!frase.isEmpty() && (nuovoTurno || rileggi || frase != m_fraseLetta)) {
        m_annuncio.leggiFrase(frase);
        // Something new to hear within the turn (the next subject to match) is read like a new
        // turn's sentence, so the first-step wait holds the highlight for it too.
        if (!nuovoTurno && m_contesto.stato.accesso.LetturaAdAltaVoce)
            m_scansione->turnoIniziato();
    }
    m_fraseLetta = frase;
    QWidget *scelta = nullptr;
    if (m_turno->avantiAcceso())
        scelta = m_cornice->pulsanteAvanti();
    else if (!m_turno->nessunaFrase())
        scelta = sceltaEvidenziata();
    m_annuncio.evidenzia(scelta);
}

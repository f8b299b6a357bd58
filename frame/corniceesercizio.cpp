/*
 * Builds and runs what surrounds an exercise: the two count panels in the status bar, the "avanti"
 * button, the menu and the report panel. Results enter through esito, which updates the count,
 * plays the sound and adds to the report; the count's cambiato signal then redraws the panels. The
 * button is drawn from m_avantiAcceso and the configuration. Opening the report or asking to leave
 * stops the scanning, and closing the report or answering No starts it again. The screen hears of
 * "avanti", the list change and the return to the menu by signals.
 */
#include "corniceesercizio.h"

#include "contestoesercizio.h"
#include "core/punteggio.h"
#include "core/statoapplicazione.h"
#include "input/scansione.h"
#include "pannellocoprente.h"
#include "platform/colori.h"
#include "platform/immagini.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"
#include "platform/stampa.h"
#include "suoni.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

CorniceEsercizio::CorniceEsercizio(QMainWindow *schermo, QWidget *superficie,
                                   ContestoEsercizio &contesto, ConfigCornice config)
    : QObject(schermo), m_schermo(schermo), m_contesto(contesto), m_config(std::move(config)),
      m_punteggio(&contesto.stato.punteggio)
{
    // StatusBar1 with its two panels.
    QStatusBar *bar = schermo->statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    m_pannelloEsatti = new QLabel(bar);
    m_pannelloErrati = new QLabel(bar);
    for (QLabel *p : {m_pannelloEsatti, m_pannelloErrati}) {
        p->setMinimumWidth(160);
        p->setFrameShape(QFrame::StyledPanel);
        p->setFont(Schermo::carattere("Arial", 12, false));
        bar->addWidget(p);
    }

    m_avanti = new QPushButton(QStringLiteral("avanti"), superficie);
    m_avanti->setObjectName(QStringLiteral("avanti"));
    // Set before the lit icon is made, because that one is requested at the button's icon size.
    m_avanti->setIconSize(QSize(40, 40));
    m_iconaAvanti = Immagini::icona(QStringLiteral("avanti"));
    m_iconaAvantiAccesa = Immagini::iconaIntera(QStringLiteral("avanti"), m_avanti->iconSize());
    m_avanti->setIcon(m_iconaAvanti);
    m_avanti->setFont(Schermo::carattere("Arial", 14.25, true));
    // A click must not take the keyboard focus away from the widget that receives the pupil's
    // keys.
    m_avanti->setFocusPolicy(Qt::NoFocus);
    m_avanti->setEnabled(false);
    // On a scanning screen a click counts only if the configuration allows it. The turn is resumed
    // before the signal goes out, so a receiver that starts the next sentence finds it already
    // running.
    connect(m_avanti, &QPushButton::clicked, this, [this] {
        if (m_config.schermoScansione && !m_config.avantiAccesoCliccabile)
            return;
        riprendiTurno();
        Q_EMIT avantiPremuto();
    });

    // The report view: on top of everything, over the whole window, while it is shown.
    m_pannelloReport = new PannelloCoprente(QStringLiteral("Frame1"), schermo);
    m_pannelloReport->setAccessibleName(QStringLiteral("Esercizi completati"));
    m_testoReport = new QTextEdit(m_pannelloReport);
    m_testoReport->setObjectName(QStringLiteral("RichTextBox1"));
    m_testoReport->setAccessibleName(QStringLiteral("Report"));
    m_testoReport->setReadOnly(true);
    m_testoReport->setAcceptRichText(false);
    m_testoReport->setFont(Schermo::carattere("Arial", 12, false));
    m_stampa = new QPushButton(QStringLiteral("Stampa"), m_pannelloReport);
    m_chiudi = new QPushButton(QStringLiteral("Chiudi"), m_pannelloReport);
    for (QPushButton *b : {m_stampa, m_chiudi})
        b->setFont(Schermo::carattere("Verdana", 12, true));
    // The buttons' column takes a sixth of the width but at least 160 pixels, and the text gets
    // the rest less three gaps of 10. At width 1200 the column is 200, the text runs from 10 to
    // 980 and the buttons from 990 to 1190.
    connect(m_pannelloReport, &PannelloCoprente::ridimensionato, this, [this](const QSize &dim) {
        const int w = dim.width();
        const int h = dim.height();
        const int colonna = std::max(160, w / 6);
        m_testoReport->setGeometry(10, 10, w - colonna - 30, h - 20);
        m_stampa->setGeometry(w - colonna - 10, 20, colonna, 60);
        m_chiudi->setGeometry(w - colonna - 10, 100, colonna, 60);
    });
    connect(m_stampa, &QPushButton::clicked, this,
            [this] { StampaReport(m_testoReport, 1440, 1440, 1440, 1440); });
    connect(m_chiudi, &QPushButton::clicked, this, &CorniceEsercizio::chiudiReport);
    // The scanning restarts on the panel's own signal and not in chiudiReport, so it follows the
    // closing itself and not just the Chiudi button.
    connect(m_pannelloReport, &PannelloCoprente::chiuso, this, &CorniceEsercizio::avviaTimer);

    // The menu bar.
    QMenuBar *menu = schermo->menuBar();
    m_azzera = menu->addAction(QStringLiteral("Azzera conteggio"));
    m_azzera->setObjectName(QStringLiteral("MenuAzzera"));
    connect(m_azzera, &QAction::triggered, this, &CorniceEsercizio::Azzera);
    // With an empty caption the menu has no list entry, a case that aggiungiVoce has to allow for.
    if (!m_config.voceCambiaLista.isEmpty()) {
        m_cambia = menu->addAction(m_config.voceCambiaLista);
        connect(m_cambia, &QAction::triggered, this, &CorniceEsercizio::richiestoCambioLista);
    }
    m_completati = menu->addAction(QStringLiteral("Esercizi completati"));
    m_completati->setObjectName(QStringLiteral("mnuEs"));
    connect(m_completati, &QAction::triggered, this, &CorniceEsercizio::mostraReport);
    m_esci = menu->addAction(QStringLiteral("Esci"));
    m_esci->setObjectName(QStringLiteral("mnuEsci"));
    connect(m_esci, &QAction::triggered, this, &CorniceEsercizio::tornaAlMenu);

    connect(m_punteggio, &Punteggio::cambiato, this, &CorniceEsercizio::aggiornaPannelli);
    // Called directly because mostraAvanti does nothing while the state is unchanged, so it could
    // not give the unlit button its first look.
    disegnaAvanti();
    aggiornaPannelli();
}

// Zeroes whichever count is in use at this moment: a screen with a count of its own passes it to
// usaPunteggio first if it is to start from zero here.
void CorniceEsercizio::apri()
{
    Azzera();
    m_report.scriviTitolo(m_config.titoloReport);
    riprendiTurno();
    m_pannelloReport->hide();
}

// Only the address is kept, so the count must live as long as the frame uses it. The old one is
// disconnected first, otherwise its changes would go on redrawing the panels, and the panels are
// refreshed at once because the new count has not signalled anything yet.
void CorniceEsercizio::usaPunteggio(Punteggio &punteggio)
{
    disconnect(m_punteggio, &Punteggio::cambiato, this, &CorniceEsercizio::aggiornaPannelli);
    m_punteggio = &punteggio;
    connect(m_punteggio, &Punteggio::cambiato, this, &CorniceEsercizio::aggiornaPannelli);
    aggiornaPannelli();
}

void CorniceEsercizio::Azzera() { m_punteggio->azzera(); }

void CorniceEsercizio::aggiornaPannelli()
{
    m_pannelloEsatti->setText(QStringLiteral("Esatti ") +
                              QString::number(m_punteggio->NumeroEsatti()));
    m_pannelloErrati->setText(QStringLiteral("Errati ") +
                              QString::number(m_punteggio->NumeroErrati()));
}

void CorniceEsercizio::contaGiusto() { m_punteggio->contaGiusto(); }

void CorniceEsercizio::contaErrato() { m_punteggio->contaErrato(); }

void CorniceEsercizio::aggiungiRiga(const QString &riga) { m_report.aggiungi(riga); }

void CorniceEsercizio::suonoGiusto() { m_contesto.suoni.SuonoGiusto(); }

void CorniceEsercizio::suonoSbagliato() { m_contesto.suoni.SuonoSbagliato(); }

void CorniceEsercizio::esito(bool giusto, const QString &riga)
{
    if (giusto) {
        contaGiusto();
        suonoGiusto();
    } else {
        contaErrato();
        suonoSbagliato();
    }
    // A null string means no report line; an empty string that is not null still goes to the
    // report.
    if (!riga.isNull())
        aggiungiRiga(riga);
}

void CorniceEsercizio::mostraAvanti(bool acceso)
{
    // Screens redraw at every step of the highlight: "avanti" is drawn again only when it changes.
    if (acceso == m_avantiAcceso)
        return;
    m_avantiAcceso = acceso;
    disegnaAvanti();
}

// Tells whether the button takes a click, not whether it is lit: on a scanning screen without
// avantiAccesoCliccabile it stays false even when "avanti" is lit.
bool CorniceEsercizio::avantiAbilitato() const { return m_avanti->isEnabled(); }

void CorniceEsercizio::disegnaAvanti()
{
    // Drawn from the state: on the scanning screens lit means the highlight colour, and the
    // button itself is enabled there only where a lit "avanti" takes a click.
    if (m_config.schermoScansione) {
        m_avanti->setEnabled(m_avantiAcceso && m_config.avantiAccesoCliccabile);
        const QColor sfondo = m_avantiAcceso
                                  ? Colori::daPacked(m_contesto.stato.impostazioni.ColoreScansione)
                                  : m_config.avantiSpento;
        // The lit colour must reach the pupil whole, not faded as on a disabled button. Lit, its
        // caption takes black or white, whichever stands out on the teacher's colour, and
        // a thick border in the same contrasting colour keeps it visible on any background.
        if (m_avantiAcceso)
            Colori::pulsantePieno(m_avanti, sfondo, Colori::contrasto(sfondo),
                                  Colori::contrasto(sfondo));
        else
            Colori::pulsantePieno(m_avanti, sfondo, QColor(0x70, 0x70, 0x70));
        // Lit, the picture is drawn whole, not greyed as on a disabled button.
        const QIcon &icona = m_avantiAcceso ? m_iconaAvantiAccesa : m_iconaAvanti;
        // QIcon has no equality operator, so the cache keys tell whether the picture is already
        // the right one, and setIcon is skipped when it is.
        if (m_avanti->icon().cacheKey() != icona.cacheKey())
            m_avanti->setIcon(icona);
    } else {
        // On mouse screens the background is the same in both states; being enabled is what shows
        // that "avanti" is lit.
        m_avanti->setEnabled(m_avantiAcceso);
        Colori::sfondo(m_avanti, m_config.avantiSpento);
    }
}

// The text is taken afresh from the report at each opening, as plain text, so signs in a sentence
// are not read as markup.
void CorniceEsercizio::mostraReport()
{
    fermaTimer();
    m_testoReport->setPlainText(m_report.testo());
    m_pannelloReport->apri();
    // The keys leave the sinks while the report is shown: the exercise underneath stays as it is.
    m_testoReport->setFocus(Qt::OtherFocusReason);
}

void CorniceEsercizio::chiudiReport() { m_pannelloReport->chiudi(); }

bool CorniceEsercizio::reportVisibile() const { return m_pannelloReport->isVisible(); }

void CorniceEsercizio::tornaAlMenu()
{
    if (m_config.chiediUscita) {
        // The scanning stands still while the question is open and goes on after No.
        fermaTimer();
        if (!Messaggi::domanda(m_schermo, m_contesto.stato.DomandaUscita)) {
            avviaTimer();
            return;
        }
        // Reached only after a Yes: without the question, azzeraAllUscita has no effect and the
        // count is kept.
        if (m_config.azzeraAllUscita)
            Azzera();
    }
    // Needed on the path without the question, where nothing has stopped the scanning yet.
    fermaTimer();
    Q_EMIT richiestoMenu();
}

QAction *CorniceEsercizio::voce(Voce v) const
{
    switch (v) {
    case Voce::Azzera:
        return m_azzera;
    case Voce::CambiaLista:
        return m_cambia;
    case Voce::Completati:
        return m_completati;
    case Voce::Esci:
        break;
    }
    return m_esci;
}

QAction *CorniceEsercizio::aggiungiVoce(const QString &testo, Voce prima)
{
    QAction *davanti = voce(prima);
    // Without a list entry the new one goes before "Esercizi completati", the place just after
    // where the list entry would stand.
    if (!davanti)
        davanti = m_completati;
    // insertAction does not take ownership, so the menu bar is made the parent and deletes the
    // action with itself. The caller connects it.
    auto *a = new QAction(testo, m_schermo->menuBar());
    m_schermo->menuBar()->insertAction(davanti, a);
    return a;
}

// The scanning pointer may be null, so callers stop and start without checking the kind of screen.
void CorniceEsercizio::fermaTimer()
{
    if (m_config.scansione)
        m_config.scansione->ferma();
}

void CorniceEsercizio::avviaTimer()
{
    if (m_config.scansione)
        m_config.scansione->avvia();
}

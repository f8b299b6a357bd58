/*
 * Builds the window where an expansion list is edited and ties its parts together. The widgets are
 * placed by hand on one surface and handed as a bundle to a VistaModello, to which the menu
 * commands pass the opening and saving of lists. The question buttons write their text into a
 * label that the view receives as the choice. A ControlloItaliano supplies the spelling object,
 * handed on again at each change, and an EssResizer is set up once the layout is finished.
 */
#include "form10.h"

#include "core/statoapplicazione.h"
#include "editors/casellaortografica.h"
#include "editors/controlloitaliano.h"
#include "lists/domande.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

// The size in which the setGeometry numbers below are written; the surface starts with it and the
// resizer is given the same value, so the three must change together.
const QSize Form10::kProgetto(800, 600);

namespace {
const QColor kSfondo(0xFF, 0xE0, 0xC0);
const QColor kSfondoDomande(0xFF, 0xC0, 0x80);

QString messaggioListaVuota()
{
    return QStringLiteral("La lista non contiene nessuna frase: non c'è niente da salvare.");
}
} // namespace

// m_vista has no value until the VistaModello is made further down, so nothing before that point
// may call modello() or the accessors that go through the view.
Form10::Form10(StatoApplicazione &stato)
    : m_superficie(new QWidget(this)), m_controlloItaliano(new ControlloItaliano(stato, this))
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Lessivo"));
    setAccessibleName(QStringLiteral("A quale domanda rispondono le espansioni"));
    setCentralWidget(m_superficie);
    Colori::sfondo(m_superficie, kSfondo);
    m_superficie->resize(kProgetto);

    auto *istruzioni =
        new QLabel(QStringLiteral("Inserisci nella prima casella di testa la frase "
                                  "minima e nella seconda l'espansione da analizzare."),
                   m_superficie);
    istruzioni->setObjectName(QStringLiteral("Label1_0"));
    istruzioni->setFont(Schermo::carattere("Arial", 11.25));
    istruzioni->setWordWrap(true);
    istruzioni->setGeometry(20, 10, 760, 40);

    // Made in the order of the screen, which is the order of the keys' Tab.
    ControlliVista controlli;
    const QFont grande = Schermo::carattere("Arial", 24, true);
    auto *fraseMinima = new CasellaOrtografica(m_superficie);
    fraseMinima->setObjectName(QStringLiteral("Text1"));
    fraseMinima->setAccessibleName(QStringLiteral("Frase minima"));
    fraseMinima->setToolTip(QStringLiteral("Inserire il soggetto"));
    fraseMinima->setFont(grande);
    fraseMinima->setGeometry(20, 55, 760, 56);
    auto *espansione = new CasellaOrtografica(m_superficie);
    espansione->setObjectName(QStringLiteral("Text2"));
    espansione->setAccessibleName(QStringLiteral("Espansione"));
    espansione->setToolTip(QStringLiteral("Inserire il predicato"));
    espansione->setFont(grande);
    espansione->setGeometry(20, 120, 580, 56);
    // casellaFraseMinima() and casellaEspansione() ask the view for boxes 0 and 1, so this order
    // has to match them.
    controlli.caselle = {fraseMinima, espansione};

    m_etichettaDomanda = new QLabel(m_superficie);
    m_etichettaDomanda->setObjectName(QStringLiteral("Label2"));
    m_etichettaDomanda->setAccessibleName(QStringLiteral("Domanda scelta"));
    m_etichettaDomanda->setFont(Schermo::carattere("Arial", 20.25, true));
    m_etichettaDomanda->setAlignment(Qt::AlignCenter);
    m_etichettaDomanda->setFrameStyle(QFrame::Box | QFrame::Plain);
    Colori::sfondo(m_etichettaDomanda, Qt::white);
    m_etichettaDomanda->setGeometry(610, 120, 170, 56);
    // The view and this class share the label: scegliDomanda() writes it through
    // m_etichettaDomanda.
    controlli.scelta = m_etichettaDomanda;

    controlli.barra = new QScrollBar(Qt::Horizontal, m_superficie);
    controlli.barra->setObjectName(QStringLiteral("HScroll1"));
    controlli.barra->setGeometry(20, 186, 760, 24);
    controlli.posizione = new QLabel(m_superficie);
    controlli.posizione->setObjectName(QStringLiteral("Label3"));
    controlli.posizione->setGeometry(20, 214, 300, 26);

    const bool personalizzato = !stato.impostazioni.CursoreDiSistema;
    const auto domande = CaricaDomande();
    const QFont carattereDomande = Schermo::carattere("Arial", 20.25, true);
    for (int i = 0; i < kNumeroDomande; ++i) {
        auto *b = new QPushButton(domande.at(size_t(i)), m_superficie);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFont(carattereDomande);
        // Four to a row, 8 units apart across and down. Button 6 has column 2 and row 1, so it
        // stands at x = 20 + 2 * 192 = 404 and y = 250 + 62 = 312. Button 12 is alone in the
        // fourth row, from y = 436 to 490, which leaves room above the buttons at 510.
        b->setGeometry(20 + (i % 4) * 192, 250 + (i / 4) * 62, 184, 54);
        Colori::pulsantePieno(b, kSfondoDomande, Qt::black, Qt::black);
        if (personalizzato)
            b->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));
        // i is captured by value, as the loop variable is gone by the time of a click; the same
        // number is the button's place in m_pulsantiDomanda, where scegliDomanda() looks it up.
        connect(b, &QPushButton::clicked, this, [this, i] { scegliDomanda(i); });
        m_pulsantiDomanda[size_t(i)] = b;
    }

    controlli.accettaNuova = new QPushButton(m_superficie);
    controlli.accettaNuova->setObjectName(QStringLiteral("Command2"));
    controlli.accettaModifica = new QPushButton(m_superficie);
    controlli.accettaModifica->setObjectName(QStringLiteral("Command3"));
    // Both get the same rectangle, so shown together one would cover the other.
    for (QPushButton *b : {controlli.accettaNuova, controlli.accettaModifica})
        b->setGeometry(550, 510, 230, 60);
    controlli.controlla = new QPushButton(m_superficie);
    controlli.controlla->setObjectName(QStringLiteral("CommandControlla"));
    controlli.controlla->setFont(Schermo::carattere("MS Sans Serif", 13.5, true));
    controlli.controlla->setGeometry(310, 510, 230, 60);

    // The bundle is moved into the view, so `controlli` must be complete here and not be used
    // afterwards.
    m_vista = new VistaModello(TipoLista::Espansioni, stato.cartellaProgramma, std::move(controlli),
                               this);
    m_vista->mostraModificaSenzaLista();
    // The first value is handed over directly, because the connection below brings only later
    // changes.
    m_vista->impostaOrtografia(m_controlloItaliano->ortografia());
    connect(m_controlloItaliano, &ControlloItaliano::cambiato, this,
            [this] { m_vista->impostaOrtografia(m_controlloItaliano->ortografia()); });
    connect(m_vista, &VistaModello::modificaIniziata, m_controlloItaliano,
            &ControlloItaliano::avvisaSeManca);
    // The question buttons are not in the bundle given to the view, so their visibility is kept in
    // step here. The connection is made before the aggiorna() that ends the constructor.
    connect(m_vista, &VistaModello::aggiornata, this, [this] {
        for (QPushButton *b : m_pulsantiDomanda)
            b->setVisible(m_vista->inModifica());
    });

    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("File         "));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *nuovo = file->addAction(QStringLiteral("Crea nuovo file"));
    nuovo->setObjectName(QStringLiteral("mnuNuovo"));
    connect(nuovo, &QAction::triggered, this, [this] { creaNuovoFile(); });
    QAction *modi = file->addAction(QStringLiteral("Modifica file esistente"));
    modi->setObjectName(QStringLiteral("MnuModi"));
    connect(modi, &QAction::triggered, this, [this] { modificaFileEsistente(); });
    QAction *salva = file->addAction(QStringLiteral("Salva file "));
    salva->setObjectName(QStringLiteral("mnuSalva"));
    connect(salva, &QAction::triggered, this, [this] { salvaFile(); });
    QAction *esciVoce = bar->addAction(QStringLiteral("Esci"));
    esciVoce->setObjectName(QStringLiteral("mnuEsci"));
    connect(esciVoce, &QAction::triggered, this, &Form10::tornaAllEditor);

    // Made after the widgets, with registraProgetto() called when each already has its place in
    // the 800 by 600 layout. The buttons are searched for again at each resize, so the texts of
    // the question, accept and check buttons are all fitted to the new size, hidden ones included.
    m_resizer = new EssResizer(m_superficie, kProgetto);
    connect(m_resizer, &EssResizer::ridimensionato, this, [this] {
        for (QPushButton *b : m_superficie->findChildren<QPushButton *>())
            adattaTesto(b);
    });
    m_resizer->registraProgetto();
    m_vista->aggiorna();
}

void Form10::impostaScegliFile(ScegliFile scegli) { m_vista->impostaScegliFile(std::move(scegli)); }

void Form10::creaNuovoFile() { m_vista->nuovaLista(); }

void Form10::modificaFileEsistente() { m_vista->apriListaEsistente(); }

// An empty list stops here with a message and never reaches the view's salva().
void Form10::salvaFile()
{
    if (modello().numeroRighe() == 0) {
        Messaggi::errore(this, messaggioListaVuota());
        return;
    }
    m_vista->salva();
}

// A refusal in confermaAbbandono() leaves the window as it is. Otherwise only the signal goes out:
// changing windows is left to whoever is connected to it.
void Form10::tornaAllEditor()
{
    if (!m_vista->confermaAbbandono())
        return;
    Q_EMIT richiestoEditor();
}

// Only the label changes here, not the model. i must be from 0 to kNumeroDomande - 1, as at()
// throws outside that range. Taking the text from the button keeps the label equal to what was
// clicked.
void Form10::scegliDomanda(int i)
{
    m_etichettaDomanda->setText(m_pulsantiDomanda.at(size_t(i))->text());
}

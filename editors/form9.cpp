/*
 * Builds the list-editing window: a surface with a button for each kind of list and a check box
 * for the Italian check, over which three hidden panels lie at the origin. A button opens the
 * panel that pannelloDi maps to its kind, and three kinds take turns in the three-field panel; the
 * expansions button only emits a signal. The ControlloItaliano object stands behind the check box,
 * and its cambiato signal sends the spelling object to the panels' views. Leaving goes through
 * tornaAlMenu, which asks its questions before it emits richiestoMenu.
 */
#include "form9.h"

#include "core/statoapplicazione.h"
#include "editors/controlloitaliano.h"
#include "operazionifile.h"
#include "pannellolista.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

const QSize Form9::kProgetto(800, 600);

namespace {
const QColor kSfondo(0x80, 0xFF, 0xFF);

// The entries are positional, so they must stay in the order of NomiPannello's members. The two
// inner braces run in parallel, with one entry for each text box of the panel.
const NomiPannello kNomiOrdine{"Frame1",    "L'ordine delle parole",
                               "Command2",  "Command3",
                               "Label2",    {"Text1"},
                               {""},        "HScroll1",
                               "Label1",    "Command7",
                               "Command10", "Command8",
                               "Command1",  "CommandControlla1"};
const NomiPannello kNomiSoggettoPredicato{"Frame2",
                                          "Soggetto e predicato",
                                          "Command13",
                                          "Command12",
                                          "Label3",
                                          {"Text2", "Text3"},
                                          {"Inserire il soggetto", "Inserire il predicato"},
                                          "HScroll2",
                                          "Label4",
                                          "Command6",
                                          "Command4",
                                          "Command5",
                                          "Command14",
                                          "CommandControlla2"};
// Subject, predicate and compose lists share this panel, so the caption here is a general one; the
// caption for the kind being opened is passed to apri from kVistaIniziale.
const NomiPannello kNomiTreParti{
    "Frame3",
    "in tre parti",
    "Command16",
    "Command17",
    "Label6",
    {"Text4", "Text5", "Text6"},
    {"Inserire il predicato", "Inserire il soggetto", "Inserire il predicato"},
    "HScroll3",
    "Label5",
    "Command19",
    "Command20",
    "Command18",
    "Command15",
    "CommandControlla3"};

// The start view's buttons; each opens the editor of one kind of list, a panel with its caption
// or, for the expansions, the screen of their own.
struct VoceVistaIniziale {
    const char *oggetto;
    const char *testo;
    TipoLista tipo;
    // Null for the expansions, whose button is connected to a signal and never reads it.
    const char *titoloPannello;
    // Zero-based grid position. Column 1 starts at x = 32 + 392 = 424 and ends at 768, which
    // leaves the same margin of 32 as on the left; row 3 starts at y = 130 + 3 * 95 = 415.
    int colonna;
    int riga;
};
// The constructor adds the buttons in this order and pulsanteApri uses the same index for both, so
// a row's place here is also its button's place in m_pulsantiApri.
const VoceVistaIniziale kVistaIniziale[] = {
    {"Command9", "l'ordine delle parole", TipoLista::FrasiDaOrdinare, "L'ordine delle parole", 0,
     0},
    {"Command11", "componi soggetto e predicato", TipoLista::SoggettoPredicato,
     "Soggetto e predicato", 0, 1},
    {"Command21", "riconosci soggetto", TipoLista::Soggetto, "Riconosci il soggetto", 0, 2},
    {"Command22", "riconosci predicato", TipoLista::Predicato, "Riconosci il predicato", 0, 3},
    {"Command23", "componi   soggetto/predicato/espansione", TipoLista::Componi,
     "Componi soggetto, predicato ed espansione", 1, 0},
    {"Command24", "a quale domanda rispondono le espansioni", TipoLista::Espansioni, nullptr, 1, 1},
};
} // namespace

Form9::Form9(StatoApplicazione &stato)
    : m_stato(stato), m_superficie(new QWidget(this)),
      m_controlloItaliano(new ControlloItaliano(stato, this))
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Lessivo"));
    setAccessibleName(QStringLiteral("Creazione archivi programma"));
    setCentralWidget(m_superficie);
    Colori::sfondo(m_superficie, kSfondo);
    // The coordinates below are written for 800 x 600, so the surface takes that size before its
    // children are placed.
    m_superficie->resize(kProgetto);

    auto *titolo = new QLabel(QStringLiteral("Creazione archivi programma"), m_superficie);
    titolo->setObjectName(QStringLiteral("Label7"));
    titolo->setFont(Schermo::carattere("Arial", 14.25, true));
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setGeometry(20, 30, 760, 40);

    const bool personalizzato = !stato.impostazioni.CursoreDiSistema;
    const QFont carattere = Schermo::carattere("Arial", 15.75, true);
    for (const VoceVistaIniziale &v : kVistaIniziale) {
        auto *b = new QPushButton(QString::fromUtf8(v.testo), m_superficie);
        b->setObjectName(QString::fromLatin1(v.oggetto));
        b->setFont(carattere);
        // About 43 % of the width and a tenth of the height.
        b->setGeometry(32 + v.colonna * 392, 130 + v.riga * 95, 344, 60);
        if (personalizzato)
            b->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));
        // The expansions have no panel: pannelloDi would return null for them, so this kind must
        // be kept out of the lambda below.
        if (v.tipo == TipoLista::Espansioni)
            connect(b, &QPushButton::clicked, this, &Form9::richiestoEditorEspansioni);
        else
            connect(b, &QPushButton::clicked, this, [this, v] {
                // The panel is looked up at the click and not when connecting, because the panels
                // are created only after this loop. The lambda holds its own copy of the table
                // row.
                pannelloDi(v.tipo)->apri(v.tipo, QString::fromUtf8(v.titoloPannello));
            });
        m_pulsantiApri.append(b);
    }

    m_casellaControllo =
        new QCheckBox(QStringLiteral("Controlla l'italiano delle frasi"), m_superficie);
    m_casellaControllo->setObjectName(QStringLiteral("CheckControllo"));
    m_casellaControllo->setFont(Schermo::carattere("Arial", 12, true));
    m_casellaControllo->setToolTip(
        QStringLiteral("Sottolinea le parole che il dizionario non conosce e aggiunge ai "
                       "pannelli il pulsante \"Controlla la lista\""));
    // Placed under the second column, whose last button ends at y = 130 + 95 + 60 = 285.
    m_casellaControllo->setGeometry(424, 330, 344, 40);
    // Set before toggled is connected, so showing the stored choice does not call imposta as if
    // the teacher had just made it.
    m_casellaControllo->setChecked(m_controlloItaliano->attivo());
    if (personalizzato)
        m_casellaControllo->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));
    connect(m_casellaControllo, &QCheckBox::toggled, m_controlloItaliano,
            &ControlloItaliano::imposta);

    const QString programma = stato.cartellaProgramma;
    // The panels are created after the buttons and the check box on the same parent, so a panel
    // that is shown lies above them and hides the start view.
    m_pannelloOrdine = new PannelloLista(kNomiOrdine, TipoLista::FrasiDaOrdinare, programma,
                                         personalizzato, m_superficie);
    m_pannelloSoggettoPredicato =
        new PannelloLista(kNomiSoggettoPredicato, TipoLista::SoggettoPredicato, programma,
                          personalizzato, m_superficie);
    // TipoLista::Soggetto is only the starting kind; each opening button passes its own kind to
    // apri.
    m_pannelloTreParti = new PannelloLista(kNomiTreParti, TipoLista::Soggetto, programma,
                                           personalizzato, m_superficie);
    for (PannelloLista *p : {m_pannelloOrdine, m_pannelloSoggettoPredicato, m_pannelloTreParti}) {
        p->move(0, 0);
        p->hide();
        connect(p->vista(), &VistaModello::modificaIniziata, m_controlloItaliano,
                &ControlloItaliano::avvisaSeManca);
    }
    connect(m_controlloItaliano, &ControlloItaliano::cambiato, this, &Form9::applicaControllo);
    // The direct call gives the panels the state as it is now, while the connection above covers
    // later changes. It must come after the panels are created, since applicaControllo uses all
    // three.
    applicaControllo();

    QMenuBar *bar = menuBar();
    QAction *info = bar->addAction(QStringLiteral("Informazioni         "));
    info->setObjectName(QStringLiteral("mnuInfo"));
    connect(info, &QAction::triggered, this, &Form9::richiestoAbout);
    QAction *esciVoce = bar->addAction(QStringLiteral("Esci"));
    esciVoce->setObjectName(QStringLiteral("mnuEsci"));
    connect(esciVoce, &QAction::triggered, this, &Form9::tornaAlMenu);

    // The panels cover the surface at its design size, so the resizer keeps them covering it.
    m_resizer = new EssResizer(m_superficie, kProgetto);
    connect(m_resizer, &EssResizer::ridimensionato, this, [this] {
        for (QPushButton *b : std::as_const(m_pulsantiApri))
            adattaTesto(b);
    });
    // Comes last, once the children of the surface exist and have their design geometry.
    m_resizer->registraProgetto();
}

// Works because m_pulsantiApri and kVistaIniziale have the same order. Returns null for a kind
// that has no row in the table.
QPushButton *Form9::pulsanteApri(TipoLista tipo) const
{
    for (int i = 0; i < m_pulsantiApri.size(); ++i)
        if (kVistaIniziale[i].tipo == tipo)
            return m_pulsantiApri.at(i);
    return nullptr;
}

// The switch has no default, so the compiler can warn when a new kind is added without a panel.
// The null result for the expansions must be handled by the caller.
PannelloLista *Form9::pannelloDi(TipoLista tipo) const
{
    switch (tipo) {
    case TipoLista::FrasiDaOrdinare:
        return m_pannelloOrdine;
    case TipoLista::SoggettoPredicato:
        return m_pannelloSoggettoPredicato;
    case TipoLista::Soggetto:
    case TipoLista::Predicato:
    case TipoLista::Componi:
        return m_pannelloTreParti;
    case TipoLista::Espansioni:
        break;
    }
    return nullptr;
}

// Hands one and the same Ortografia pointer to the three views, hidden panels included, so that
// they change together.
void Form9::applicaControllo()
{
    Ortografia *ortografia = m_controlloItaliano->ortografia();
    for (PannelloLista *p : {m_pannelloOrdine, m_pannelloSoggettoPredicato, m_pannelloTreParti})
        p->vista()->impostaOrtografia(ortografia);
}

void Form9::impostaScegliFile(const ScegliFile &scegli)
{
    for (PannelloLista *p : {m_pannelloOrdine, m_pannelloSoggettoPredicato, m_pannelloTreParti})
        p->impostaScegliFile(scegli);
}

// Either question can stop the exit, and then nothing is emitted. The second one appears only if
// at least one panel reports unsaved work; all three are asked, because a hidden panel can hold
// some too.
void Form9::tornaAlMenu()
{
    if (!Messaggi::domanda(this, m_stato.DomandaUscita))
        return;
    // Leaving closes the list being edited: what is not saved would go with it unasked.
    const bool nonSalvato = m_pannelloOrdine->lavoroNonSalvato() ||
                            m_pannelloSoggettoPredicato->lavoroNonSalvato() ||
                            m_pannelloTreParti->lavoroNonSalvato();
    if (nonSalvato && !Messaggi::domandaPerdita(this, domandaAbbandono()))
        return;
    // The window does not close itself here; whoever is connected to the signal switches the
    // screen.
    Q_EMIT richiestoMenu();
}

/*
 * Builds a list editor panel at a fixed design size and links its buttons to the commands. The
 * panel creates the widgets, then hands the boxes, browse bar, position label, accept buttons and
 * check button to a VistaModello, through which it reaches them afterwards. Commands go to the
 * view, and the panel acts on their result by changing the help text or hiding itself. The view's
 * aggiornata signal makes the panel decide again which of its own controls are visible.
 */
#include "pannellolista.h"

#include "editors/casellaortografica.h"
#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <utility>

// Every fixed coordinate in this code is written for this size, which is also the one given to the
// resizer.
const QSize PannelloLista::kProgetto(800, 600);

namespace {
QString nome(const char *n) { return QString::fromLatin1(n); }

QPushButton *pulsante(const QString &testo, const char *oggetto, const QFont &f, const QRect &r,
                      QWidget *parent)
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(nome(oggetto));
    b->setFont(f);
    b->setGeometry(r);
    return b;
}

// Places box i of the given count between the help text and the scroll bar, 8 pixels apart. With
// three boxes the height is 52 and the step 60, so the tops are 205, 265 and 325 and the last ends
// at 377, above the bar at 415. A fourth would end at 437 and overlap it.
QRect postoCasella(int i, int quante)
{
    if (quante == 1)
        return QRect(40, 215, 720, 64);
    const int altezza = quante == 2 ? 58 : 52;
    const int passo = altezza + 8;
    return QRect(40, 205 + i * passo, 720, altezza);
}
} // namespace

// The number of names in nomi.caselle decides how many boxes the panel has. The order of the steps
// matters: widgets first, then the view that takes them, then the connections, and the resizer and
// first refresh at the end.
PannelloLista::PannelloLista(const NomiPannello &nomi, TipoLista tipo, QString cartellaProgramma,
                             bool cursorePersonalizzato, QWidget *parent)
    : QGroupBox(nome(nomi.titolo), parent)
{
    setObjectName(nome(nomi.pannello));
    setFont(Schermo::carattere("Arial", 14.25, true));
    setAutoFillBackground(true);
    resize(kProgetto);

    const QFont avvio = Schermo::carattere("Arial", 14.25);
    m_nuovo = pulsante(QStringLiteral("Creo un nuovo file"), nomi.nuovo, avvio,
                       QRect(40, 45, 340, 55), this);
    m_esistente = pulsante(QStringLiteral("Modifico un file esistente"), nomi.esistente, avvio,
                           QRect(420, 45, 340, 55), this);

    m_aiuto = new QLabel(this);
    m_aiuto->setObjectName(nome(nomi.aiuto));
    m_aiuto->setAccessibleName(QStringLiteral("Istruzioni"));
    m_aiuto->setFont(Schermo::carattere("Arial", 11.25));
    m_aiuto->setWordWrap(true);
    m_aiuto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_aiuto->setGeometry(40, 112, 720, 84);

    // Made in the order of the screen, which is the order of the keys' Tab.
    ControlliVista controlli;
    const QFont grande = Schermo::carattere("Arial", 24, true);
    const int quante = int(nomi.caselle.size());
    for (int i = 0; i < quante; ++i) {
        auto *t = new CasellaOrtografica(this);
        t->setObjectName(nome(nomi.caselle.at(i)));
        t->setFont(grande);
        t->setGeometry(postoCasella(i, quante));
        // suggerimenti is read with the same index as caselle, so it needs at least as many
        // entries.
        t->setToolTip(nome(nomi.suggerimenti.at(i)));
        t->setAccessibleName(quante == 1 ? QStringLiteral("Frase")
                                         : QStringLiteral("Casella %1").arg(i + 1));
        controlli.caselle.append(t);
    }

    controlli.barra = new QScrollBar(Qt::Horizontal, this);
    controlli.barra->setObjectName(nome(nomi.barra));
    controlli.barra->setGeometry(40, 415, 720, 26);
    controlli.posizione = new QLabel(this);
    controlli.posizione->setObjectName(nome(nomi.posizione));
    controlli.posizione->setGeometry(40, 448, 300, 30);
    controlli.accettaNuova = new QPushButton(this);
    controlli.accettaNuova->setObjectName(nome(nomi.accettaNuova));
    controlli.accettaNuova->setGeometry(40, 505, 230, 60);
    controlli.accettaModifica = new QPushButton(this);
    controlli.accettaModifica->setObjectName(nome(nomi.accettaModifica));
    // Both accept buttons have the same rectangle, so if both were visible one would cover the
    // other.
    controlli.accettaModifica->setGeometry(40, 505, 230, 60);
    controlli.controlla = new QPushButton(this);
    controlli.controlla->setObjectName(nome(nomi.controlla));
    controlli.controlla->setFont(Schermo::carattere("MS Sans Serif", 12, true));
    controlli.controlla->setGeometry(530, 447, 230, 48);

    const QFont basso = Schermo::carattere("MS Sans Serif", 13.5, true);
    m_salva = pulsante(QStringLiteral("Salva la lista creata"), nomi.salva, basso,
                       QRect(285, 505, 230, 60), this);
    m_chiudi =
        pulsante(QStringLiteral("Chiudi"), nomi.chiudi, basso, QRect(530, 505, 230, 60), this);

    // The view takes the structure by move, so controlli must not be used after this line. The
    // widgets remain children of the panel, which also owns the view.
    m_vista = new VistaModello(tipo, std::move(cartellaProgramma), std::move(controlli), this);

    // The search covers all descendants, so it has to come after the last button is created; one
    // added later would keep the ordinary cursor.
    if (cursorePersonalizzato)
        for (QPushButton *b : findChildren<QPushButton *>())
            b->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));

    connect(m_nuovo, &QPushButton::clicked, this, [this] { creoNuovoFile(); });
    connect(m_esistente, &QPushButton::clicked, this, [this] { modificoFileEsistente(); });
    // Saving needs nothing from the panel and goes straight to the view. Closing passes through
    // the panel, which must hide itself if the view agrees.
    connect(m_salva, &QPushButton::clicked, m_vista, &VistaModello::salva);
    connect(m_chiudi, &QPushButton::clicked, this, [this] { chiudi(); });
    // Connected before the refresh at the end of the constructor, so that a signal from that first
    // refresh already reaches the panel.
    connect(m_vista, &VistaModello::aggiornata, this, &PannelloLista::aggiornaControlli);

    m_resizer = new EssResizer(this, kProgetto);
    // adattaTesto only ever shrinks a font, so after the panel grows, larger captions depend on
    // the resizer having set the font again before this signal.
    connect(m_resizer, &EssResizer::ridimensionato, this, [this] {
        for (QPushButton *b : findChildren<QPushButton *>())
            adattaTesto(b);
    });
    // Comes after every control has its design geometry. A new control belongs above this line, to
    // be in place when the layout is registered.
    m_resizer->registraProgetto();
    m_vista->aggiorna();
}

// Only the word-order and subject/predicate kinds have different texts for a new and an existing
// list; the others ignore nuovo. Espansioni has no help and gives an empty string. The switch has
// no default, which lets the compiler warn when a new kind is not handled.
QString PannelloLista::testoAiuto(TipoLista tipo, bool nuovo)
{
    switch (tipo) {
    case TipoLista::FrasiDaOrdinare:
        return nuovo
                   ? QStringLiteral(
                         "Inserisci frasi di massimo 12 parole. Dopo ogni frase premi il bottone "
                         "'Accetta nuova frase'. Puoi modificare le frasi già scritte "
                         "sfogliandole con la barra qui sotto e premendo il bottone 'Accetta "
                         "modifica'. Devi creare una lista di almeno 5 frasi per poterla salvare.")
                   : QStringLiteral(
                         "Puoi modificare le frasi esistenti oppure aggiungerne di nuove. Usa i "
                         "pulsanti in basso per accettare sia le nuove frasi che le modifiche. "
                         "Ricordati poi di salvare la lista.");
    case TipoLista::SoggettoPredicato:
        return nuovo
                   ? QStringLiteral(
                         "Inserisci nella prima casella il soggetto e nella seconda il predicato. "
                         "Dopo ogni frase premi il bottone 'Accetta nuova frase'. Puoi modificare "
                         "le frasi già scritte sfogliandole con la barra qui sotto e premendo il "
                         "bottone 'Accetta modifica'. Devi creare una lista di almeno 5 frasi per "
                         "poterla salvare.")
                   : QStringLiteral(
                         "Puoi modificare le frasi già scritte sfogliandole con la barra qui "
                         "sotto e premendo il bottone 'Accetta modifica'. Puoi anche creare nuovi "
                         "frase da aggiungere. Ricordati poi di salvare le frasi.");
    case TipoLista::Soggetto:
        return QStringLiteral("La frase va inserita nell'ordine di lettura che desideri. Nella "
                              "casella centrale va inserita la parte contenente il soggetto. Puoi "
                              "utilizzare anche solo una delle due altre caselle. ");
    case TipoLista::Predicato:
        return QStringLiteral("La frase va inserita nell'ordine di lettura che desideri. Nella "
                              "casella centrale va inserita la parte contenente il predicato. Puoi "
                              "utilizzare anche solo una delle due altre caselle. ");
    case TipoLista::Componi:
        return QStringLiteral("Inserisci nella prima casella il soggetto, nella seconda il "
                              "predicato e nella terza l'espansione. Se vuoi puoi non utilizzare "
                              "tutte le caselle. ");
    case TipoLista::Espansioni:
        break;
    }
    return {};
}

void PannelloLista::apri(TipoLista tipo, const QString &titolo)
{
    // The kind is set first, so that whatever the view does when editing stops already sees the
    // new one. The help text is not changed here: it is set when a start command succeeds.
    modello().impostaTipo(tipo);
    setTitle(titolo);
    m_vista->fermaModifica();
    show();
    raise();
}

void PannelloLista::creoNuovoFile()
{
    // The kind is read from the model, not remembered from the constructor, because apri may have
    // changed it. If the view returns false, the previous help stays.
    if (m_vista->nuovaLista())
        m_aiuto->setText(testoAiuto(modello().tipo(), true));
}

void PannelloLista::modificoFileEsistente()
{
    if (m_vista->apriListaEsistente())
        m_aiuto->setText(testoAiuto(modello().tipo(), false));
}

void PannelloLista::chiudi()
{
    // The panel stays on screen when the view refuses to close.
    if (m_vista->chiudi())
        hide();
}

void PannelloLista::aggiornaControlli()
{
    // Outside editing the help, the position and the save button are all hidden. During editing
    // the save button also needs the model's consent through salvaMostrato, so it can be missing
    // while the other two are shown.
    const bool inModifica = m_vista->inModifica();
    m_aiuto->setVisible(inModifica);
    etichettaPosizione()->setVisible(inModifica);
    m_salva->setVisible(inModifica && modello().salvaMostrato());
}

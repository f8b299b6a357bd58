#include "form10.h"

#include "core/statoapplicazione.h"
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
#include <QSignalBlocker>

const QSize Form10::kProgetto(800, 600);

namespace {
const QColor kSfondo(0xFF, 0xE0, 0xC0);
const QColor kSfondoDomande(0xFF, 0xC0, 0x80);

QString messaggioListaVuota()
{
    return QStringLiteral("La lista non contiene nessuna frase: non c'è niente da salvare.");
}
} // namespace

Form10::Form10(StatoApplicazione &stato)
    : m_stato(stato), m_scegli(scegliFilePredefinito()), m_superficie(new QWidget(this))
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

    const QFont grande = Schermo::carattere("Arial", 24, true);
    m_casellaFraseMinima = new QLineEdit(m_superficie);
    m_casellaFraseMinima->setObjectName(QStringLiteral("Text1"));
    m_casellaFraseMinima->setAccessibleName(QStringLiteral("Frase minima"));
    m_casellaFraseMinima->setToolTip(QStringLiteral("Inserire il soggetto"));
    m_casellaFraseMinima->setFont(grande);
    m_casellaFraseMinima->setGeometry(20, 55, 760, 56);
    m_casellaEspansione = new QLineEdit(m_superficie);
    m_casellaEspansione->setObjectName(QStringLiteral("Text2"));
    m_casellaEspansione->setAccessibleName(QStringLiteral("Espansione"));
    m_casellaEspansione->setToolTip(QStringLiteral("Inserire il predicato"));
    m_casellaEspansione->setFont(grande);
    m_casellaEspansione->setGeometry(20, 120, 580, 56);

    m_etichettaDomanda = new QLabel(m_superficie);
    m_etichettaDomanda->setObjectName(QStringLiteral("Label2"));
    m_etichettaDomanda->setAccessibleName(QStringLiteral("Domanda scelta"));
    m_etichettaDomanda->setFont(Schermo::carattere("Arial", 20.25, true));
    m_etichettaDomanda->setAlignment(Qt::AlignCenter);
    m_etichettaDomanda->setFrameStyle(QFrame::Box | QFrame::Plain);
    Colori::sfondo(m_etichettaDomanda, Qt::white);
    m_etichettaDomanda->setGeometry(610, 120, 170, 56);

    m_barra = new QScrollBar(Qt::Horizontal, m_superficie);
    m_barra->setObjectName(QStringLiteral("HScroll1"));
    m_barra->setAccessibleName(QStringLiteral("Sfoglia le frasi"));
    m_barra->setGeometry(20, 186, 760, 24);
    m_barra->setRange(1, 1);
    m_barra->setPageStep(1);
    connect(m_barra, &QScrollBar::valueChanged, this, [this](int v) {
        m_modello.vaiA(v);
        mostraRiga();
    });

    m_etichettaPosizione = new QLabel(m_superficie);
    m_etichettaPosizione->setObjectName(QStringLiteral("Label3"));
    m_etichettaPosizione->setAccessibleName(QStringLiteral("Posizione"));
    m_etichettaPosizione->setFont(Schermo::carattere("Arial", 12, true));
    m_etichettaPosizione->setGeometry(20, 214, 300, 26);

    const bool personalizzato = !stato.impostazioni.CursoreDiSistema;
    const auto domande = CaricaDomande();
    const QFont carattereDomande = Schermo::carattere("Arial", 20.25, true);
    for (int i = 0; i < kNumeroDomande; ++i) {
        auto *b = new QPushButton(domande.at(size_t(i)), m_superficie);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAccessibleName(b->text());
        b->setFont(carattereDomande);
        b->setGeometry(20 + (i % 4) * 192, 250 + (i / 4) * 62, 184, 54);
        Colori::pulsantePieno(b, kSfondoDomande, Qt::black, Qt::black);
        if (personalizzato)
            b->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));
        connect(b, &QPushButton::clicked, this, [this, i] { scegliDomanda(i); });
        m_pulsantiDomanda[size_t(i)] = b;
    }

    const QFont basso = Schermo::carattere("MS Sans Serif", 13.5, true);
    m_pulsanteAccettaNuova = new QPushButton(QStringLiteral("Accetta nuova frase"), m_superficie);
    m_pulsanteAccettaModifica = new QPushButton(QStringLiteral("Accetta modifica"), m_superficie);
    m_pulsanteAccettaNuova->setObjectName(QStringLiteral("Command2"));
    m_pulsanteAccettaModifica->setObjectName(QStringLiteral("Command3"));
    for (QPushButton *b : {m_pulsanteAccettaNuova, m_pulsanteAccettaModifica}) {
        b->setAccessibleName(b->text());
        b->setFont(basso);
        b->setGeometry(550, 510, 230, 60);
    }
    connect(m_pulsanteAccettaNuova, &QPushButton::clicked, this, [this] { accettaNuovaFrase(); });
    connect(m_pulsanteAccettaModifica, &QPushButton::clicked, this, [this] { accettaModifica(); });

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
    connect(esciVoce, &QAction::triggered, this, &Form10::tornaAgliArchivi);

    m_resizer = new EssResizer(m_superficie, kProgetto);
    connect(m_resizer, &EssResizer::ridimensionato, this, [this] {
        for (QPushButton *b : m_superficie->findChildren<QPushButton *>())
            adattaTesto(b);
    });
    m_resizer->avvia();
    aggiornaControlli();
}

QString Form10::cartella() const
{
    return cartellaLista(m_stato.cartellaProgramma, TipoLista::Espansioni);
}

void Form10::creaNuovoFile()
{
    if (!confermaAbbandono(this, m_modello, inseriti()))
        return;
    m_modello.nuovo();
    iniziaModifica();
}

void Form10::modificaFileEsistente()
{
    if (!confermaAbbandono(this, m_modello, inseriti()))
        return;
    if (!apriLista(this, m_modello, cartella(), m_scegli))
        return;
    iniziaModifica();
}

void Form10::iniziaModifica()
{
    sincronizzaBarra();
    mostraRiga();
    m_casellaFraseMinima->setFocus();
}

void Form10::salvaFile()
{
    if (m_modello.numeroRighe() == 0) {
        Messaggi::errore(this, messaggioListaVuota());
        return;
    }
    salvaLista(this, m_modello, cartella(), m_scegli);
}

void Form10::tornaAgliArchivi()
{
    if (!confermaAbbandono(this, m_modello, inseriti()))
        return;
    Q_EMIT richiestoEditor();
}

void Form10::scegliDomanda(int i)
{
    m_etichettaDomanda->setText(m_pulsantiDomanda.at(size_t(i))->text());
}

QString Form10::rifiuto(const QString &errore)
{
    if (!errore.isEmpty()) {
        Messaggi::errore(this, errore);
        // The keys go back to the first empty box, never to a button a blank would press.
        (m_casellaFraseMinima->text().trimmed().isEmpty() ||
                 !m_casellaEspansione->text().trimmed().isEmpty()
             ? m_casellaFraseMinima
             : m_casellaEspansione)
            ->setFocus();
    }
    return errore;
}

QStringList Form10::inseriti() const
{
    return {m_casellaFraseMinima->text(), m_casellaEspansione->text(), m_etichettaDomanda->text()};
}

void Form10::accettaNuovaFrase()
{
    if (!rifiuto(m_modello.accettaNuova(inseriti())).isEmpty())
        return;
    sincronizzaBarra();
    mostraRiga();
    m_casellaFraseMinima->setFocus();
}

void Form10::accettaModifica()
{
    if (!rifiuto(m_modello.accettaModifica(inseriti())).isEmpty())
        return;
    mostraRiga();
}

void Form10::sincronizzaBarra()
{
    const QSignalBlocker blocco(m_barra);
    m_barra->setRange(m_modello.minimo(), m_modello.massimo());
    m_barra->setValue(m_modello.posizione());
}

void Form10::mostraRiga()
{
    const QStringList riga = m_modello.rigaMostrata();
    m_casellaFraseMinima->setText(riga.value(0));
    m_casellaEspansione->setText(riga.value(1));
    m_etichettaDomanda->setText(riga.value(2));
    aggiornaControlli();
}

void Form10::aggiornaControlli()
{
    const bool avviato = m_modello.avviato();
    for (QWidget *w :
         {static_cast<QWidget *>(m_casellaFraseMinima), static_cast<QWidget *>(m_casellaEspansione),
          static_cast<QWidget *>(m_etichettaDomanda), static_cast<QWidget *>(m_barra)})
        w->setVisible(avviato);
    for (QPushButton *b : m_pulsantiDomanda)
        b->setVisible(avviato);
    m_etichettaPosizione->setText(avviato ? m_modello.etichettaPosizione() : QString());
    // Before a list is started "Accetta modifica" stands alone and does nothing.
    m_pulsanteAccettaNuova->setVisible(avviato && m_modello.suRigaNuova());
    m_pulsanteAccettaModifica->setVisible(!avviato || !m_modello.suRigaNuova());
}

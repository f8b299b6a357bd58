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

    auto *label1 = new QLabel(QStringLiteral("Inserisci nella prima casella di testa la frase "
                                             "minima e nella seconda l'espansione da analizzare."),
                              m_superficie);
    label1->setObjectName(QStringLiteral("Label1_0"));
    label1->setFont(Schermo::carattere("Arial", 11.25));
    label1->setWordWrap(true);
    label1->setGeometry(20, 10, 760, 40);

    const QFont grande = Schermo::carattere("Arial", 24, true);
    m_text1 = new QLineEdit(m_superficie);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setAccessibleName(QStringLiteral("Frase minima"));
    m_text1->setToolTip(QStringLiteral("Inserire il soggetto"));
    m_text1->setFont(grande);
    m_text1->setGeometry(20, 55, 760, 56);
    m_text2 = new QLineEdit(m_superficie);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setAccessibleName(QStringLiteral("Espansione"));
    m_text2->setToolTip(QStringLiteral("Inserire il predicato"));
    m_text2->setFont(grande);
    m_text2->setGeometry(20, 120, 580, 56);

    m_label2 = new QLabel(m_superficie);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setAccessibleName(QStringLiteral("Domanda scelta"));
    m_label2->setFont(Schermo::carattere("Arial", 20.25, true));
    m_label2->setAlignment(Qt::AlignCenter);
    m_label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Colori::sfondo(m_label2, Qt::white);
    m_label2->setGeometry(610, 120, 170, 56);

    m_hscroll1 = new QScrollBar(Qt::Horizontal, m_superficie);
    m_hscroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hscroll1->setAccessibleName(QStringLiteral("Sfoglia le frasi"));
    m_hscroll1->setGeometry(20, 186, 760, 24);
    m_hscroll1->setRange(1, 1);
    m_hscroll1->setPageStep(1);
    connect(m_hscroll1, &QScrollBar::valueChanged, this, [this](int v) {
        m_modello.vaiA(v);
        mostraRiga();
    });

    m_label3 = new QLabel(m_superficie);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setAccessibleName(QStringLiteral("Posizione"));
    m_label3->setFont(Schermo::carattere("Arial", 12, true));
    m_label3->setGeometry(20, 214, 300, 26);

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
        m_command1[size_t(i)] = b;
    }

    const QFont basso = Schermo::carattere("MS Sans Serif", 13.5, true);
    m_command2 = new QPushButton(QStringLiteral("Accetta nuova frase"), m_superficie);
    m_command3 = new QPushButton(QStringLiteral("Accetta modifica"), m_superficie);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton *b : {m_command2, m_command3}) {
        b->setAccessibleName(b->text());
        b->setFont(basso);
        b->setGeometry(550, 510, 230, 60);
    }
    connect(m_command2, &QPushButton::clicked, this, [this] { accettaNuovaFrase(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { accettaModifica(); });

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
    m_resizer->registraProgetto();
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
    m_text1->setFocus();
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

void Form10::scegliDomanda(int i) { m_label2->setText(m_command1.at(size_t(i))->text()); }

QString Form10::rifiuto(const QString &errore)
{
    if (!errore.isEmpty()) {
        Messaggi::errore(this, errore);
        // The keys go back to the first empty box, never to a button a blank would press.
        (m_text1->text().trimmed().isEmpty() || !m_text2->text().trimmed().isEmpty() ? m_text1
                                                                                     : m_text2)
            ->setFocus();
    }
    return errore;
}

QStringList Form10::inseriti() const
{
    return {m_text1->text(), m_text2->text(), m_label2->text()};
}

void Form10::accettaNuovaFrase()
{
    if (!rifiuto(m_modello.accettaNuova(inseriti())).isEmpty())
        return;
    sincronizzaBarra();
    mostraRiga();
    m_text1->setFocus();
}

void Form10::accettaModifica()
{
    if (!rifiuto(m_modello.accettaModifica(inseriti())).isEmpty())
        return;
    mostraRiga();
}

void Form10::sincronizzaBarra()
{
    const QSignalBlocker blocco(m_hscroll1);
    m_hscroll1->setRange(m_modello.minimo(), m_modello.massimo());
    m_hscroll1->setValue(m_modello.posizione());
}

void Form10::mostraRiga()
{
    const QStringList riga = m_modello.rigaMostrata();
    m_text1->setText(riga.value(0));
    m_text2->setText(riga.value(1));
    m_label2->setText(riga.value(2));
    aggiornaControlli();
}

void Form10::aggiornaControlli()
{
    const bool avviato = m_modello.avviato();
    for (QWidget *w : {static_cast<QWidget *>(m_text1), static_cast<QWidget *>(m_text2),
                       static_cast<QWidget *>(m_label2), static_cast<QWidget *>(m_hscroll1)})
        w->setVisible(avviato);
    for (QPushButton *b : m_command1)
        b->setVisible(avviato);
    m_label3->setText(avviato ? m_modello.etichettaPosizione() : QString());
    // Before a list is started "Accetta modifica" stands alone and does nothing.
    m_command2->setVisible(avviato && m_modello.suRigaNuova());
    m_command3->setVisible(!avviato || !m_modello.suRigaNuova());
}

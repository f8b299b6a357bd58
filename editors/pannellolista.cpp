#include "pannellolista.h"

#include "platform/essresizer.h"
#include "platform/immagini.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>

const QSize PannelloLista::kProgetto(800, 600);

namespace {
QString nome(const char *n) { return QString::fromLatin1(n); }

QPushButton *pulsante(const QString &testo, const char *oggetto, const QFont &f, const QRect &r,
                      QWidget *parent)
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(nome(oggetto));
    b->setAccessibleName(testo);
    b->setFont(f);
    b->setGeometry(r);
    return b;
}

QRect postoCasella(int i, int quante)
{
    if (quante == 1)
        return QRect(40, 215, 720, 64);
    const int altezza = quante == 2 ? 58 : 52;
    const int passo = altezza + 8;
    return QRect(40, 205 + i * passo, 720, altezza);
}
} // namespace

PannelloLista::PannelloLista(const NomiPannello &nomi, TipoLista tipo, QString cartellaProgramma,
                             bool cursorePersonalizzato, QWidget *parent)
    : QGroupBox(nome(nomi.titolo), parent), m_modello(tipo),
      m_cartellaProgramma(std::move(cartellaProgramma)), m_scegli(scegliFilePredefinito())
{
    setObjectName(nome(nomi.frame));
    setAccessibleName(title());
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

    const QFont grande = Schermo::carattere("Arial", 24, true);
    const int quante = int(nomi.caselle.size());
    for (int i = 0; i < quante; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(nome(nomi.caselle.at(i)));
        t->setFont(grande);
        t->setGeometry(postoCasella(i, quante));
        t->setToolTip(nome(nomi.suggerimenti.at(i)));
        t->setAccessibleName(quante == 1 ? QStringLiteral("Frase")
                                         : QStringLiteral("Casella %1").arg(i + 1));
        t->setAccessibleDescription(t->toolTip());
        m_caselle.append(t);
    }

    m_barra = new QScrollBar(Qt::Horizontal, this);
    m_barra->setObjectName(nome(nomi.barra));
    m_barra->setAccessibleName(QStringLiteral("Sfoglia le frasi"));
    m_barra->setGeometry(40, 415, 720, 26);
    m_barra->setRange(1, 1);
    m_barra->setPageStep(1);
    connect(m_barra, &QScrollBar::valueChanged, this, [this](int v) {
        m_modello.vaiA(v);
        mostraRiga();
    });

    m_posizione = new QLabel(this);
    m_posizione->setObjectName(nome(nomi.posizione));
    m_posizione->setAccessibleName(QStringLiteral("Posizione"));
    m_posizione->setFont(Schermo::carattere("Arial", 12, true));
    m_posizione->setGeometry(40, 448, 300, 30);

    const QFont basso = Schermo::carattere("MS Sans Serif", 13.5, true);
    m_accettaNuova = pulsante(QStringLiteral("Accetta nuova frase"), nomi.accettaNuova, basso,
                              QRect(40, 505, 230, 60), this);
    m_accettaModifica = pulsante(QStringLiteral("Accetta modifica"), nomi.accettaModifica, basso,
                                 QRect(40, 505, 230, 60), this);
    m_salva = pulsante(QStringLiteral("Salva la lista creata"), nomi.salva, basso,
                       QRect(285, 505, 230, 60), this);
    m_chiudi =
        pulsante(QStringLiteral("Chiudi"), nomi.chiudi, basso, QRect(530, 505, 230, 60), this);

    if (cursorePersonalizzato)
        for (QPushButton *b : findChildren<QPushButton *>())
            b->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));

    connect(m_nuovo, &QPushButton::clicked, this, [this] { creoNuovoFile(); });
    connect(m_esistente, &QPushButton::clicked, this, [this] { modificoFileEsistente(); });
    connect(m_accettaNuova, &QPushButton::clicked, this, [this] { accettaNuovaFrase(); });
    connect(m_accettaModifica, &QPushButton::clicked, this, [this] { accettaModifica(); });
    connect(m_salva, &QPushButton::clicked, this, [this] { salvaLaLista(); });
    connect(m_chiudi, &QPushButton::clicked, this, [this] { chiudi(); });

    m_resizer = new EssResizer(this, kProgetto);
    connect(m_resizer, &EssResizer::ridimensionato, this, [this] {
        for (QPushButton *b : findChildren<QPushButton *>())
            adattaTesto(b);
    });
    m_resizer->registraProgetto();
    aggiornaControlli();
}

QString PannelloLista::cartella() const
{
    return cartellaLista(m_cartellaProgramma, m_modello.tipo());
}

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
    m_modello.impostaTipo(tipo);
    setTitle(titolo);
    setAccessibleName(titolo);
    m_inModifica = false;
    aggiornaControlli();
    show();
    raise();
}

QStringList PannelloLista::inseriti() const
{
    QStringList c;
    for (const QLineEdit *t : m_caselle)
        c.append(t->text());
    return c;
}

bool PannelloLista::lavoroNonSalvato() const
{
    return m_inModifica && lavoroDaSalvare(m_modello, inseriti());
}

void PannelloLista::creoNuovoFile()
{
    if (m_inModifica && !confermaAbbandono(this, m_modello, inseriti()))
        return;
    m_modello.nuovo();
    iniziaModifica(true);
}

void PannelloLista::modificoFileEsistente()
{
    if (m_inModifica && !confermaAbbandono(this, m_modello, inseriti()))
        return;
    if (!apriLista(this, m_modello, cartella(), m_scegli))
        return;
    iniziaModifica(false);
}

void PannelloLista::iniziaModifica(bool nuovo)
{
    m_inModifica = true;
    m_aiuto->setText(testoAiuto(m_modello.tipo(), nuovo));
    sincronizzaBarra();
    mostraRiga();
    m_caselle.first()->setFocus();
}

void PannelloLista::accettaNuovaFrase()
{
    const QString errore = m_modello.accettaNuova(inseriti());
    if (!errore.isEmpty()) {
        Messaggi::errore(this, errore);
        tornaAlleCaselle();
        return;
    }
    sincronizzaBarra();
    mostraRiga();
    m_caselle.first()->setFocus();
}

void PannelloLista::accettaModifica()
{
    const QString errore = m_modello.accettaModifica(inseriti());
    if (!errore.isEmpty()) {
        Messaggi::errore(this, errore);
        tornaAlleCaselle();
        return;
    }
    mostraRiga();
}

void PannelloLista::tornaAlleCaselle()
{
    // After a refused sentence the keys go back to the first empty box, so that the teacher's
    // next Tab or blank lands in a box and never on "Chiudi".
    for (QLineEdit *t : m_caselle)
        if (t->isVisible() && t->text().trimmed().isEmpty()) {
            t->setFocus();
            return;
        }
    m_caselle.first()->setFocus();
}

void PannelloLista::salvaLaLista() { salvaLista(this, m_modello, cartella(), m_scegli); }

void PannelloLista::chiudi()
{
    if (m_inModifica && !confermaAbbandono(this, m_modello, inseriti()))
        return;
    if (m_inModifica)
        m_modello.abbandona();
    m_inModifica = false;
    for (QLineEdit *t : m_caselle)
        t->clear();
    aggiornaControlli();
    hide();
}

void PannelloLista::sincronizzaBarra()
{
    const QSignalBlocker blocco(m_barra);
    m_barra->setRange(m_modello.minimo(), m_modello.massimo());
    m_barra->setValue(m_modello.posizione());
}

void PannelloLista::mostraRiga()
{
    const QStringList riga = m_modello.rigaMostrata();
    for (int i = 0; i < m_caselle.size(); ++i)
        m_caselle.at(i)->setText(riga.value(i));
    aggiornaControlli();
}

void PannelloLista::aggiornaControlli()
{
    m_aiuto->setVisible(m_inModifica);
    for (QLineEdit *t : m_caselle)
        t->setVisible(m_inModifica);
    m_barra->setVisible(m_inModifica);
    m_posizione->setVisible(m_inModifica);
    m_posizione->setText(m_inModifica ? m_modello.etichettaPosizione() : QString());
    m_accettaNuova->setVisible(m_inModifica && m_modello.suRigaNuova());
    m_accettaModifica->setVisible(m_inModifica && !m_modello.suRigaNuova());
    m_salva->setVisible(m_inModifica && m_modello.salvaMostrato());
}

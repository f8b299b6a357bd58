#include "formchilavora.h"

#include "app/voceconimmagine.h"
#include "archivio/scuola.h"
#include "core/statoapplicazione.h"
#include "input/accessomessaggi.h"
#include "input/etichettaaccesa.h"
#include "input/scansione.h"
#include "input/sostapuntatore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/etichetta.h"
#include "platform/immagini.h"
#include "platform/schermo.h"

#include <QMouseEvent>

namespace {
const QColor kSfondo(0xFF, 0xFF, 0xC0);
const QSize kProgetto(800, 560);
// Where the choices stand: below the question, across the screen.
const QRect kArea(40, 110, 720, 430);
// With the teacher's notice of a school's server not in use, below it.
const QRect kAreaSottoAvviso(40, 150, 720, 390);
constexpr int kSpazio = 12;
constexpr int kAltezzaMassima = 80;
// With pictures, a choice grows to hold its picture large above the name.
constexpr int kAltezzaMassimaConImmagini = 170;
constexpr int kColonneMassimeConImmagini = 6;
// Unlit, each choice stands out from the screen as a white card.
const QColor kSpenta(Qt::white);
// The teacher's notice: dark red on the screen's yellow, well above 4.5:1.
const QColor kTestoAvviso(0x8B, 0x00, 0x00);
} // namespace

FormChiLavora::FormChiLavora(StatoApplicazione &stato, const QList<Alunno> &alunni,
                             Lettore *lettore)
    : m_stato(stato), m_annuncio(stato.accessoOspite(), lettore)
{
    setObjectName(QStringLiteral("FormChiLavora"));
    setWindowTitle(QStringLiteral("Lessivo"));
    setAccessibleName(QStringLiteral("Chi lavora oggi?"));
    resize(kProgetto);
    Colori::sfondo(this, kSfondo);
    setMouseTracking(true);

    auto *domanda = new QLabel(QStringLiteral("Chi lavora oggi?"), this);
    domanda->setObjectName(QStringLiteral("domanda"));
    domanda->setFont(Schermo::carattere("Verdana", 24, true));
    domanda->setAlignment(Qt::AlignCenter);
    domanda->setGeometry(0, 25, kProgetto.width(), 60);

    // A school's server named wrongly on this PC: the teacher reads it here, at the start of
    // the day, before the pupils' results stay on the PC unnoticed.
    const QString avviso =
        ImpostazioniScuola::leggi(m_stato.cartellaImpostazioni).avvisoServizioNonValido();
    if (!avviso.isEmpty()) {
        m_avviso = new QLabel(avviso, this);
        m_avviso->setObjectName(QStringLiteral("avvisoScuola"));
        m_avviso->setFont(Schermo::carattere("Verdana", 10));
        m_avviso->setWordWrap(true);
        m_avviso->setAlignment(Qt::AlignCenter);
        Colori::testo(m_avviso, kTestoAvviso);
        m_avviso->setGeometry(40, 85, 720, 58);
    }

    for (const Alunno &a : alunni)
        m_alunni << a.chiave;
    m_alunni << QUuid();
    // A name that two pupils share shows their classes, so each still finds their own.
    const auto testoDi = [&alunni](const Alunno &a) {
        for (const Alunno &b : alunni)
            if (b.chiave != a.chiave && b.nome.compare(a.nome, Qt::CaseInsensitive) == 0 &&
                !a.classe.isEmpty())
                return QStringLiteral("%1 (%2)").arg(a.nome, a.classe);
        return a.nome;
    };
    for (int i = 0; i < m_alunni.size(); ++i) {
        const bool ospite = m_alunni.at(i).isNull();
        const QString testo = ospite ? QStringLiteral("Ospite") : testoDi(alunni.at(i));
        // Each pupil's name as they read, with their own picture.
        const ImpostazioniAccesso acc = ospite ? ImpostazioniAccesso{} : alunni.at(i).accesso;
        m_conImmagini = m_conImmagini || !acc.Immagine.vuota();
        auto *l = new VoceConImmagine(acc.Lettura.mostrato(testo), testo, acc.Immagine, this);
        l->setObjectName(QStringLiteral("voce_%1").arg(i));
        connect(l, &Etichetta::cliccata, this, [this, i] { scegli(i); });
        connect(l, &Etichetta::entrato, this, [this, i] { puntatoreSu(i); });
        m_voci << l;
    }
    disponi();

    // The guest's mode: the pupil who chooses has not been chosen yet.
    const Impostazioni &imp = m_stato.impostazioniOspite();
    VariantiScansione v;
    v.fermaSoloSuCarattere = false;
    v.spazioSelezionaFrecce = true;
    m_scansione = new Scansione(this, imp.modalita(), imp.velocita(), v);
    const ImpostazioniAccesso &acc = m_stato.accessoOspite();
    m_scansione->impostaFiltro(m_stato.filtroScansione(acc));
    m_scansione->impostaSensori(acc.sensori());
    if (acc.attesaVoce())
        m_scansione->impostaAttesaVoce(lettore);
    connect(m_scansione, &Scansione::successivo, this, &FormChiLavora::successivo);
    connect(m_scansione, &Scansione::precedente, this, &FormChiLavora::precedente);
    connect(m_scansione, &Scansione::seleziona, this, [this] { scegli(m_indiceScansione); });
    connect(m_scansione, &Scansione::passo, this, &FormChiLavora::successivo);

    if (imp.modalita() == ModoMouse && !imp.CursoreDiSistema)
        for (Etichetta *l : m_voci)
            l->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));

    auto *resizer = new EssResizer(this, kProgetto);
    resizer->registraProgetto();
    new AccessoMessaggi(this, m_stato.accessoSchermo(imp, acc));
    if (imp.modalita() == ModoMouse && acc.sostaMs() > 0)
        m_sosta = new SostaPuntatore(this, acc.sostaMs(), Colori::daPacked(imp.ColoreScansione));
    aggiornaColori();
    m_scansione->turnoIniziato();
    m_scansione->avvia();
}

void FormChiLavora::disponi()
{
    // Large choices in up to four columns, read down each column as the menu's entries are;
    // the more pupils, the more columns before the choices get lower. With pictures, as many
    // columns as give the pictures the most room.
    const int n = voci();
    const QRect &area = m_avviso ? kAreaSottoAvviso : kArea;
    int colonne = n <= 5 ? 1 : n <= 12 ? 2 : n <= 24 ? 3 : 4;
    const auto altezzaCon = [n, &area](int c, int massima) {
        const int righe = (n + c - 1) / c;
        return std::min(massima, (area.height() + kSpazio) / righe - kSpazio);
    };
    const auto larghezzaCon = [&area](int c) { return (area.width() - (c - 1) * kSpazio) / c; };
    const auto punti = [](int altezza) {
        return qBound(9.0, std::min(altezza, kAltezzaMassima) * 0.3, 20.0);
    };
    if (m_conImmagini) {
        // The side of the picture a choice of `c` columns leaves above its name.
        const auto lato = [&](int c) {
            const int altezza = altezzaCon(c, kAltezzaMassimaConImmagini);
            return std::min(larghezzaCon(c), altezza - int(punti(altezza) * 2) - 2 * kSpazio);
        };
        for (int c = 1; c <= std::min(n, kColonneMassimeConImmagini); ++c)
            if (lato(c) > lato(colonne))
                colonne = c;
    }
    const int righe = (n + colonne - 1) / colonne;
    const int altezza =
        altezzaCon(colonne, m_conImmagini ? kAltezzaMassimaConImmagini : kAltezzaMassima);
    const int larghezza = larghezzaCon(colonne);
    for (int i = 0; i < n; ++i) {
        Etichetta *l = m_voci.at(i);
        l->setFont(Schermo::carattere("Verdana", punti(altezza), true));
        l->setGeometry(area.left() + (i / righe) * (larghezza + kSpazio),
                       area.top() + (i % righe) * (altezza + kSpazio), larghezza, altezza);
    }
}

void FormChiLavora::scegli(int i)
{
    if (i >= 0 && i < voci())
        Q_EMIT richiestoMenuPer(m_alunni.at(i));
}

void FormChiLavora::successivo()
{
    m_indiceScansione = (m_indiceScansione + 1) % voci();
    aggiornaColori();
}

void FormChiLavora::precedente()
{
    m_indiceScansione = m_indiceScansione == 0 ? voci() - 1 : m_indiceScansione - 1;
    aggiornaColori();
}

void FormChiLavora::puntatoreSu(int i)
{
    if (m_scansione->tastiera())
        return;
    m_evidenziata = i;
    aggiornaColori();
}

void FormChiLavora::aggiornaColori()
{
    const QColor luce = Colori::daPacked(m_stato.impostazioniOspite().ColoreScansione);
    const bool tastiera = m_scansione->tastiera();
    for (int i = 0; i < voci(); ++i)
        accendiEtichetta(m_voci.at(i), tastiera ? i == m_indiceScansione : i == m_evidenziata, luce,
                         kSpenta, SpazioTesto::Margine);
    if (tastiera)
        m_annuncio.evidenzia(m_voci.at(m_indiceScansione));
}

void FormChiLavora::mouseMoveEvent(QMouseEvent *e)
{
    // Moves over the choices reach the screen too; where the pointer stands decides what is lit.
    puntatoreSu(int(m_voci.indexOf(qobject_cast<Etichetta *>(childAt(e->position().toPoint())))));
    QWidget::mouseMoveEvent(e);
}

#include "formchilavora.h"

#include "app/ordinealunni.h"
#include "app/voceconimmagine.h"
#include "archivio/scuola.h"
#include "core/statoapplicazione.h"
#include "input/accessomessaggi.h"
#include "input/etichettaaccesa.h"
#include "input/evidenziatore.h"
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
// Unlit, each choice stands out from the screen as a white card.
const QColor kSpenta(Qt::white);
// The teacher's notice: dark red on the screen's yellow, well above 4.5:1.
const QColor kTestoAvviso(0x8B, 0x00, 0x00);
constexpr double kPuntiMassimi = 20.0;
constexpr double kPuntiMinimi = 9.0;

QStringList classiDi(const QList<Alunno> &alunni)
{
    QStringList c;
    for (const Alunno &a : alunni)
        c << a.classe;
    return c;
}

// The largest type in which `testo` stands whole in two lines at most of the narrowest choice:
// a long name is wrapped, never cut.
QFont caratterePer(const QString &testo)
{
    const int larghezza =
        (kArea.width() - (PagineChiLavora::kColonne - 1) * kSpazio) / PagineChiLavora::kColonne -
        16;
    double punti = kPuntiMassimi;
    for (; punti > kPuntiMinimi; punti -= 0.5) {
        const QFontMetrics fm(Schermo::carattere("Verdana", punti, true));
        const QRect r = fm.boundingRect(QRect(0, 0, larghezza, 10000), Qt::TextWordWrap, testo);
        bool paroleIntere = true;
        for (const QString &parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            paroleIntere = paroleIntere && fm.horizontalAdvance(parola) <= larghezza;
        if (paroleIntere && r.height() <= 2 * fm.lineSpacing())
            break;
    }
    return Schermo::carattere("Verdana", punti, true);
}
} // namespace

FormChiLavora::FormChiLavora(StatoApplicazione &stato, const QList<Alunno> &alunni,
                             Lettore *lettore)
    : m_stato(stato), m_elenco(alunniPerNome(alunni)), m_pagine(classiDi(m_elenco)),
      m_annuncio(stato.accessoOspite(), lettore)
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

    // A name that two pupils share shows their classes, so each still finds their own.
    const auto testoDi = [&alunni](const Alunno &a) {
        for (const Alunno &b : alunni)
            if (b.chiave != a.chiave && b.nome.compare(a.nome, Qt::CaseInsensitive) == 0 &&
                !a.classe.isEmpty())
                return QStringLiteral("%1 (%2)").arg(a.nome, a.classe);
        return a.nome;
    };
    // Every choice is made once; a page shows its own and hides the others.
    const auto nuova = [this](const QString &mostrato, const QString &testo,
                              const ImmagineAlunno &immagine) {
        auto *l = new VoceConImmagine(mostrato, testo, immagine, this);
        l->setWordWrap(true);
        l->setFont(caratterePer(mostrato));
        l->hide();
        connect(l, &Etichetta::cliccata, this, [this, l] { scegli(int(m_voci.indexOf(l))); });
        connect(l, &Etichetta::entrato, this, [this, l] { puntatoreSu(int(m_voci.indexOf(l))); });
        return l;
    };
    for (const Alunno &a : std::as_const(m_elenco)) {
        const QString testo = testoDi(a);
        m_conImmagini = m_conImmagini || !a.accesso.Immagine.vuota();
        m_perAlunno << nuova(a.accesso.Lettura.mostrato(testo), testo, a.accesso.Immagine);
    }
    for (const QString &c : m_pagine.conClassi() ? m_pagine.classi() : QStringList()) {
        const QString testo = c.isEmpty() ? QStringLiteral("Senza classe") : c;
        m_perClasse << nuova(testo, testo, ImmagineAlunno{});
    }
    m_ospite = nuova(QStringLiteral("Ospite"), QStringLiteral("Ospite"), ImmagineAlunno{});
    if (m_pagine.conClassi() || m_pagine.pagine() > 1) {
        m_avanti = nuova(QStringLiteral("Avanti"), QStringLiteral("Avanti"), ImmagineAlunno{});
        m_indietro =
            nuova(QStringLiteral("Indietro"), QStringLiteral("Indietro"), ImmagineAlunno{});
        m_avanti->setObjectName(QStringLiteral("avanti"));
        m_indietro->setObjectName(QStringLiteral("indietro"));
    }
    m_ospite->setObjectName(QStringLiteral("ospite"));
    for (int i = 0; i < m_perAlunno.size(); ++i)
        m_perAlunno.at(i)->setObjectName(QStringLiteral("voce_%1").arg(i));
    for (int i = 0; i < m_perClasse.size(); ++i)
        m_perClasse.at(i)->setObjectName(QStringLiteral("classe_%1").arg(i));
    m_aGruppi = stato.accessoOspite().ScansioneAGruppi &&
                (stato.impostazioniOspite().modalita() == ModoScansioneManuale ||
                 stato.impostazioniOspite().modalita() == ModoScansioneAutomatica);

    // The guest's mode: the pupil who chooses has not been chosen yet.
    const Impostazioni &imp = m_stato.impostazioniOspite();
    VariantiScansione v;
    v.fermaSoloSuCarattere = false;
    v.spazioSelezionaFrecce = true;
    v.frecceInGriglia = true;
    const ImpostazioniAccesso &acc = m_stato.accessoOspite();
    m_scansione = new Scansione(this, imp.modalita(), imp.velocita(acc.PassoSottoIlSecondo), v);
    m_scansione->impostaFiltro(m_stato.filtroScansione(acc));
    m_scansione->impostaSensori(acc.sensori());
    if (acc.attesaVoce())
        m_scansione->impostaAttesaVoce(lettore);
    m_annuncio.seguiScansione(m_scansione);
    connect(m_scansione, &Scansione::successivo, this, &FormChiLavora::successivo);
    connect(m_scansione, &Scansione::precedente, this, &FormChiLavora::precedente);
    connect(m_scansione, &Scansione::seleziona, this, &FormChiLavora::seleziona);
    connect(m_scansione, &Scansione::passo, this, &FormChiLavora::successivo);
    // In a grid, Up and Down move to the row above or below.
    connect(m_scansione, &Scansione::su, this, [this] { sopraSotto(false); });
    connect(m_scansione, &Scansione::giu, this, [this] { sopraSotto(true); });

    if (imp.modalita() == ModoMouse && !imp.CursoreDiSistema)
        for (Etichetta *l : findChildren<Etichetta *>(QString(), Qt::FindDirectChildrenOnly))
            l->setCursor(Immagini::cursore(Immagini::Puntatore::Freccia));

    costruisciPagina();
    m_resizer = new EssResizer(this, kProgetto);
    m_resizer->registraProgetto();
    if (m_aGruppi) {
        // The row the highlight stands on, read aloud by its name and its choices.
        m_evidenziatoreRiga = new Evidenziatore(QStringLiteral("ShapeRiga"), 5, this);
        m_evidenziatoreRiga->setColore(Colori::daPacked(imp.ColoreScansione));
        m_evidenziatoreRiga->impostaSpessore(acc.livelloSpessore());
        m_evidenziatoreRiga->impostaGruppo(acc.TintaGruppo);
        m_evidenziatoreRiga->hide();
    }
    new AccessoMessaggi(this, m_stato.accessoSchermo(imp, acc));
    if (imp.modalita() == ModoMouse && acc.sostaMs() > 0)
        m_sosta = new SostaPuntatore(this, acc.sostaMs(), Colori::daPacked(imp.ColoreScansione));
    aggiornaColori();
    m_scansione->turnoIniziato();
    m_scansione->avvia();
}

int FormChiLavora::voceOspite() const { return int(m_voci.indexOf(m_ospite)); }

void FormChiLavora::costruisciPagina()
{
    for (Etichetta *l : std::as_const(m_voci))
        l->hide();
    m_voci.clear();
    m_alunni.clear();
    for (const PagineChiLavora::Voce &v : m_pagine.voci()) {
        switch (v.tipo) {
        case PagineChiLavora::Tipo::Alunno:
            m_voci << m_perAlunno.at(v.indice);
            m_alunni << m_elenco.at(v.indice).chiave;
            continue;
        case PagineChiLavora::Tipo::Classe:
            m_voci << m_perClasse.at(v.indice);
            break;
        case PagineChiLavora::Tipo::Ospite:
            m_voci << m_ospite;
            break;
        case PagineChiLavora::Tipo::Avanti:
            m_voci << m_avanti;
            break;
        case PagineChiLavora::Tipo::Indietro:
            m_voci << m_indietro;
            break;
        }
        m_alunni << QUuid();
    }
    disponi();
    for (Etichetta *l : std::as_const(m_voci))
        l->show();
    m_gruppi = m_aGruppi && m_pagine.colonne() > 1
                   ? ScansioneGruppi(m_pagine.righe(), m_stato.accessoOspite().UscitaDalGruppo)
                   : ScansioneGruppi();
    m_gruppi.ricomincia([](int) { return true; });
    m_indiceScansione = std::max(0, m_gruppi.voce());
    m_evidenziata = -1;
    if (m_scansione) {
        aggiornaColori();
        m_scansione->turnoIniziato();
    }
}

void FormChiLavora::disponi()
{
    // Large choices in one column, or in rows of three; a page never holds more than twelve, so
    // a choice is never lower than a quarter of the area. With pictures, a choice grows to hold
    // its picture large above the name.
    const int n = voci();
    const QRect &area = m_avviso ? kAreaSottoAvviso : kArea;
    const int colonne = m_pagine.colonne();
    const int righe = std::max(1, (n + colonne - 1) / colonne);
    const int massima = m_conImmagini ? kAltezzaMassimaConImmagini : kAltezzaMassima;
    const int altezza = std::min(massima, (area.height() + kSpazio) / righe - kSpazio);
    const int larghezza = (area.width() - (colonne - 1) * kSpazio) / colonne;
    for (int i = 0; i < n; ++i) {
        const QRect r(area.left() + (i % colonne) * (larghezza + kSpazio),
                      area.top() + (i / colonne) * (altezza + kSpazio), larghezza, altezza);
        if (m_resizer)
            m_resizer->spostaProgetto(m_voci.at(i), r);
        else
            m_voci.at(i)->setGeometry(r);
    }
}

void FormChiLavora::scegli(int i)
{
    if (i < 0 || i >= voci())
        return;
    const PagineChiLavora::Tipo tipo = m_pagine.voci().at(i).tipo;
    if (tipo == PagineChiLavora::Tipo::Alunno || tipo == PagineChiLavora::Tipo::Ospite) {
        Q_EMIT richiestoMenuPer(m_alunni.at(i));
        return;
    }
    if (m_pagine.scegli(i))
        costruisciPagina();
}

void FormChiLavora::seleziona()
{
    if (!m_gruppi.attiva()) {
        scegli(m_indiceScansione);
        return;
    }
    // Selecting a row enters it; selecting a choice within it acts on it; selecting the way out
    // goes back to the rows.
    const ScansioneGruppi::Esito esito = m_gruppi.seleziona([](int) { return true; });
    if (esito == ScansioneGruppi::Esito::Entrato) {
        m_indiceScansione = m_gruppi.voce();
        aggiornaColori();
        m_scansione->turnoIniziato();
        return;
    }
    if (esito != ScansioneGruppi::Esito::Scelta) {
        aggiornaColori();
        return;
    }
    const int scelta = m_gruppi.scelta();
    aggiornaColori();
    scegli(scelta);
}

void FormChiLavora::successivo()
{
    if (m_gruppi.attiva()) {
        m_gruppi.successivo([](int) { return true; });
        if (m_gruppi.voce() >= 0)
            m_indiceScansione = m_gruppi.voce();
        aggiornaColori();
        return;
    }
    m_indiceScansione = (m_indiceScansione + 1) % voci();
    aggiornaColori();
}

void FormChiLavora::sopraSotto(bool giu)
{
    if (m_gruppi.attiva())
        return;
    m_indiceScansione = std::max(0, m_pagine.sopraSotto(m_indiceScansione, giu));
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
    // The way out of a row is the row lit whole again, as it is among the rows.
    const bool suiGruppi = m_gruppi.attiva() && m_gruppi.gruppoAcceso();
    const QList<int> riga = suiGruppi ? m_gruppi.vociDelGruppo(m_gruppi.gruppo()) : QList<int>();
    for (int i = 0; i < voci(); ++i) {
        const bool accesa = !tastiera   ? i == m_evidenziata
                            : suiGruppi ? riga.contains(i)
                                        : i == m_indiceScansione;
        accendiEtichetta(m_voci.at(i), accesa, luce, kSpenta, SpazioTesto::Margine);
    }
    if (m_evidenziatoreRiga)
        m_evidenziatoreRiga->setVisible(suiGruppi);
    if (suiGruppi && m_evidenziatoreRiga) {
        QList<QWidget *> scelte;
        QStringList testi;
        for (int i : riga) {
            scelte << m_voci.at(i);
            testi << m_voci.at(i)->text();
        }
        m_evidenziatoreRiga->SistemaShape(scelte);
        m_evidenziatoreRiga->mostraUscita(m_gruppi.sullUscita());
        m_evidenziatoreRiga->setAccessibleName(
            m_gruppi.nomeCornice(ScansioneGruppi::Forma::Riga, testi));
        m_annuncio.evidenzia(m_evidenziatoreRiga);
    } else if (tastiera) {
        m_annuncio.evidenzia(m_voci.at(m_indiceScansione));
    }
}

void FormChiLavora::mouseMoveEvent(QMouseEvent *e)
{
    // Moves over the choices reach the screen too; where the pointer stands decides what is lit.
    puntatoreSu(int(m_voci.indexOf(qobject_cast<Etichetta *>(childAt(e->position().toPoint())))));
    QWidget::mouseMoveEvent(e);
}

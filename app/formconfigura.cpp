#include "formconfigura.h"

#include "core/statoapplicazione.h"
#include "input/lettore.h"
#include "platform/colori.h"
#include "platform/essresizer.h"
#include "platform/schermo.h"
#include "pulsantesensore.h"
#include "salvataggio.h"
#include "sceltaevidenziazione.h"
#include "sceltagruppi.h"
#include "sceltascansione.h"
#include "sceltaordine.h"
#include "sceltalettura.h"
#include "sceltaripasso.h"
#include "sceltasensori.h"
#include "sceltasosta.h"
#include "sceltatocco.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {
const QSize kProgetto(800, 560);

QFont arial(qreal punti) { return Schermo::carattere("Arial", punti); }
} // namespace

FormConfigura::FormConfigura(StatoApplicazione &stato, Archivio *archivio)
    : m_stato(stato), m_archivio(archivio), m_imp(stato.impostazioni), m_acc(stato.accesso)
{
    costruisci(stato.alunnoAlLavoro() ? stato.chiLavora : QString(),
               &FormConfigura::salvaETornaAlMenu);
}

// The pupil at work has theirs in use: those are changed, so the change counts at once.
FormConfigura::FormConfigura(StatoApplicazione &stato, const Alunno &alunno, Archivio &archivio)
    : m_stato(stato), m_alunno(std::make_unique<Alunno>(alunno)), m_archivio(&archivio),
      m_imp(alunno.chiave == stato.alunno ? stato.impostazioni : m_alunno->impostazioni),
      m_acc(alunno.chiave == stato.alunno ? stato.accesso : m_alunno->accesso)
{
    // With the class, as "Alunni" shows it: two pupils of one name are told apart.
    costruisci(alunno.classe.isEmpty() ? alunno.nome
                                       : QStringLiteral("%1 (%2)").arg(alunno.nome, alunno.classe),
               &FormConfigura::salvaETornaAgliAlunni);
}

void FormConfigura::costruisci(const QString &alunno, void (FormConfigura::*uscita)())
{
    setObjectName(QStringLiteral("FormConfigura"));
    setWindowTitle(alunno.isEmpty() ? QStringLiteral("Modalità di input")
                                    : QStringLiteral("Modalità di input di ") + alunno);
    auto *superficie = new QFrame(this);
    superficie->setFrameShape(QFrame::NoFrame);
    setCentralWidget(superficie);
    superficie->resize(kProgetto);

    // On screen the arrow-key option stands second; the group's ids are the ModalitaInput values.
    const struct {
        int modo;
        const char *testo;
        int y;
    } opzioni[] = {{0, "Mouse", 15},
                   {3, "Tastiera - frecce e invio", 65},
                   {1, "Scansione manuale - spazio e invio ", 115},
                   {2, "Scansione automatica - spazio", 165}};
    auto *gruppo = new QButtonGroup(this);
    for (const auto &o : opzioni) {
        auto *r = new QRadioButton(QString::fromUtf8(o.testo), superficie);
        r->setObjectName(QStringLiteral("Option4_%1").arg(o.modo));
        r->setFont(arial(14.25));
        r->setGeometry(60, o.y, 400, 45);
        gruppo->addButton(r, o.modo);
        m_opzioni[size_t(o.modo)] = r;
    }
    m_testoOpzioni = {QString::fromUtf8(opzioni[0].testo), QString::fromUtf8(opzioni[2].testo),
                      QString::fromUtf8(opzioni[3].testo), QString::fromUtf8(opzioni[1].testo)};
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int id) {
        m_imp.ModalitaInput = qint16(id);
        ImpostaConfigurazioni();
    });

    // The column right of the modes holds what the mode chosen offers there (this check box,
    // the switches), each mode's below the same top; for a pupil whose settings these are stands
    // above them, as full screen the title is not seen.
    m_cursore = new QCheckBox(QStringLiteral("Usa cursore di sistema"), superficie);
    m_cursore->setObjectName(QStringLiteral("CheckDisabilitaMousePersonalizzato"));
    m_cursore->setFont(arial(14.25));
    m_cursore->setGeometry(480, alunno.isEmpty() ? 15 : 90, 300, 45);
    if (!alunno.isEmpty()) {
        // Three lines: the longest name the pupils' screen takes is read whole.
        m_perAlunno = new QLabel(QStringLiteral("Impostazioni di ") + alunno, superficie);
        m_perAlunno->setObjectName(QStringLiteral("perAlunno"));
        m_perAlunno->setTextFormat(Qt::PlainText); // the name as the teacher typed it
        m_perAlunno->setFont(Schermo::carattere("Arial", 14.25, true));
        m_perAlunno->setWordWrap(true);
        m_perAlunno->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_perAlunno->setGeometry(480, 15, 300, 70);
    }
    connect(m_cursore, &QCheckBox::toggled, this,
            [this](bool ticked) { m_imp.CursoreDiSistema = ticked; });

    m_testoVelocita = new QLabel(superficie);
    m_testoVelocita->setObjectName(QStringLiteral("Label7"));
    m_testoVelocita->setFont(arial(12));
    m_testoVelocita->setGeometry(60, 215, 480, 25);
    m_velocita = new QScrollBar(Qt::Horizontal, superficie);
    m_velocita->setObjectName(QStringLiteral("HScroll3"));
    m_velocita->setAccessibleName(QStringLiteral("Velocità scansione"));
    m_velocita->setRange(4, 60);
    m_velocita->setSingleStep(1);
    m_velocita->setPageStep(4);
    m_velocita->setGeometry(60, 242, 480, 26);
    connect(m_velocita, &QScrollBar::valueChanged, this, [this](int v) {
        m_imp.VelocitaScansione = qint16(v);
        m_testoVelocita->setText(testoVelocita(qint16(v)));
    });
    // A pupil's pace may go under a second: the bar then reaches half a second.
    m_sottoIlSecondo = new QCheckBox(QStringLiteral("passo fino a mezzo secondo"), superficie);
    m_sottoIlSecondo->setObjectName(QStringLiteral("PassoSottoIlSecondo"));
    m_sottoIlSecondo->setFont(arial(12));
    m_sottoIlSecondo->setGeometry(548, 237, 244, 26);
    connect(m_sottoIlSecondo, &QCheckBox::toggled, this, [this](bool ticked) {
        m_acc.PassoSottoIlSecondo = ticked;
        // The pace shown under a second goes back to the bar's new end.
        if (!ticked && m_imp.VelocitaScansione < Impostazioni::kMinimaVelocita &&
            m_velocita->value() < Impostazioni::kMinimaVelocita)
            m_imp.VelocitaScansione = Impostazioni::kMinimaVelocita;
        ImpostaConfigurazioni();
    });

    m_pulsanteColore = new QPushButton(QStringLiteral("Colore scansione"), superficie);
    m_pulsanteColore->setObjectName(QStringLiteral("Command1"));
    m_pulsanteColore->setFont(arial(14.25));
    m_pulsanteColore->setGeometry(60, 285, 300, 27);
    connect(m_pulsanteColore, &QPushButton::clicked, this, &FormConfigura::sceltaColore);

    m_ricevente = new QLabel(superficie);
    m_ricevente->hide();

    creaAccesso(superficie);
    // Each choice edits this screen's record, a pupil's own when opened for one.
    m_sensori = new SceltaSensori(m_acc, superficie);
    m_sosta = new SceltaSosta(m_acc, superficie);
    m_tocco = new SceltaTocco(m_acc, superficie);
    m_gruppi = new SceltaGruppi(m_acc, superficie);
    m_sceltaScansione = new SceltaScansione(m_acc, m_gruppi->casellaGruppi(), superficie);
    m_ordine = new SceltaOrdine(m_acc, letturaDisponibile(), superficie);
    m_evidenziazione = new SceltaEvidenziazione(m_acc, superficie);
    // The input modes name the switches recorded.
    for (PulsanteSensore *p :
         {m_sensori->pulsanteSensore(), m_sensori->pulsanteAvanza(), m_sensori->pulsanteScegli()})
        connect(p, &PulsanteSensore::registrato, this, &FormConfigura::mostraTestiModalita);
    // The review boxes are a pupil's: the guest's draws stay blind.
    if (!alunno.isEmpty())
        m_ripasso = new SceltaRipasso(m_acc, superficie);
    m_sceltaLettura = new SceltaLettura(m_acc.Lettura, superficie);

    QAction *esci = menuBar()->addAction(QStringLiteral("&Esci"));
    connect(esci, &QAction::triggered, this, uscita);
    // The password is the program's, not a pupil's: on the screen the menu opens.
    if (!m_alunno) {
        QAction *password = menuBar()->addAction(QStringLiteral("Password dell'insegnante…"));
        connect(password, &QAction::triggered, this, &FormConfigura::richiestaPassword);
    }

    auto *resizer = new EssResizer(superficie, kProgetto);
    resizer->registraProgetto();

    mostraModalita();
    ImpostaConfigurazioni();
}

void FormConfigura::creaAccesso(QWidget *superficie)
{
    // Each setting as its value in words over a scroll bar, like the pace: easy to reach with
    // the mouse, and read whole by a screen reader.
    const auto riga = [superficie](const char *nome, const char *oggetto, int y, int massimo,
                                   int minimo, QLabel *&testo, QScrollBar *&barra) {
        testo = new QLabel(superficie);
        testo->setObjectName(QLatin1String(oggetto) + QStringLiteral("Testo"));
        testo->setFont(arial(12));
        testo->setGeometry(60, y, 480, 25);
        barra = new QScrollBar(Qt::Horizontal, superficie);
        barra->setObjectName(QLatin1String(oggetto));
        barra->setAccessibleName(QString::fromUtf8(nome));
        barra->setRange(minimo, massimo);
        barra->setSingleStep(1);
        barra->setPageStep(5);
        // A gap under each bar tells which caption is whose.
        barra->setGeometry(60, y + 25, 480, 21);
    };
    riga("Tempo di accettazione del tasto", "TempoAccettazione", 355,
         ImpostazioniAccesso::kMassimoAccettazione, 0, m_testoAccettazione, m_accettazione);
    riga("Pausa dopo la scelta", "PausaDopoScelta", 410, ImpostazioniAccesso::kMassimoPausa, 0,
         m_testoPausa, m_pausa);
    riga("Attesa sulla prima scelta", "AttesaPrimaScelta", 465, ImpostazioniAccesso::kMassimaAttesa,
         1, m_testoAttesa, m_attesa);
    m_attesa->setPageStep(1);

    const auto collega = [this](QScrollBar *barra, QLabel *testo,
                                qint16 ImpostazioniAccesso::*campo, QString (*testoDi)(qint16)) {
        connect(barra, &QScrollBar::valueChanged, this, [this, testo, campo, testoDi](int v) {
            m_acc.*campo = qint16(v);
            testo->setText(testoDi(qint16(v)));
        });
    };
    collega(m_accettazione, m_testoAccettazione, &ImpostazioniAccesso::TempoAccettazione,
            &FormConfigura::testoAccettazione);
    collega(m_pausa, m_testoPausa, &ImpostazioniAccesso::PausaDopoScelta,
            &FormConfigura::testoPausa);
    collega(m_attesa, m_testoAttesa, &ImpostazioniAccesso::AttesaPrimaScelta,
            &FormConfigura::testoAttesa);

    m_lettura = new QCheckBox(QStringLiteral("Lettura ad alta voce"), superficie);
    m_lettura->setObjectName(QStringLiteral("LetturaAdAltaVoce"));
    m_lettura->setFont(arial(14.25));
    m_lettura->setGeometry(60, 520, 280, 35);
    connect(m_lettura, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.LetturaAdAltaVoce = ticked; });
    // Without a speech engine the choice cannot be made, and the teacher is told why; the record
    // keeps what the file holds.
    m_lettura->setEnabled(letturaDisponibile());
    m_notaLettura = new QLabel(QStringLiteral("non disponibile su questo computer"), superficie);
    m_notaLettura->setObjectName(QStringLiteral("notaLettura"));
    m_notaLettura->setFont(arial(10));
    m_notaLettura->setGeometry(345, 520, 225, 35);

    // Automatic scanning with read aloud: the step waits for the voice, or keeps its pace.
    m_aspettaVoce = new QCheckBox(QStringLiteral("la scansione aspetta la voce"), superficie);
    m_aspettaVoce->setObjectName(QStringLiteral("ScansioneAspettaVoce"));
    m_aspettaVoce->setFont(arial(12));
    m_aspettaVoce->setGeometry(548, 210, 244, 26);
    m_aspettaVoce->setEnabled(letturaDisponibile());
    connect(m_aspettaVoce, &QCheckBox::toggled, this,
            [this](bool ticked) { m_acc.ScansioneAspettaVoce = ticked; });
}

bool FormConfigura::letturaDisponibile() const
{
    return letturaDiSistemaDisponibile(m_stato.cartellaProgramma);
}

QString FormConfigura::testoAccettazione(qint16 decimi)
{
    if (decimi <= 0)
        return QStringLiteral("Tempo di accettazione del tasto: nessuno");
    return QStringLiteral("Tempo di accettazione del tasto: ") +
           QLocale().toString(decimi / 10.0, 'f', 1) + QStringLiteral(" secondi");
}

QString FormConfigura::testoPausa(qint16 decimi)
{
    if (decimi <= 0)
        return QStringLiteral("Pausa dopo la scelta: nessuna");
    return QStringLiteral("Pausa dopo la scelta: ") + QLocale().toString(decimi / 10.0, 'f', 1) +
           QStringLiteral(" secondi");
}

QString FormConfigura::testoAttesa(qint16 volte)
{
    if (volte <= 1)
        return QStringLiteral("Attesa sulla prima scelta: come le altre");
    return QStringLiteral("Attesa sulla prima scelta: %1 volte il passo").arg(volte);
}

void FormConfigura::mostraAccesso()
{
    // The filter serves the two scanning modes, the first-step wait the automatic one; reading
    // aloud every mode with a highlight.
    const ModoInput modo = m_imp.modalita();
    const bool scansione = modo == ModoScansioneManuale || modo == ModoScansioneAutomatica;
    const bool automatica = modo == ModoScansioneAutomatica;
    for (QWidget *w :
         {static_cast<QWidget *>(m_testoAccettazione), static_cast<QWidget *>(m_accettazione),
          static_cast<QWidget *>(m_testoPausa), static_cast<QWidget *>(m_pausa)})
        w->setVisible(scansione);
    m_testoAttesa->setVisible(automatica);
    m_attesa->setVisible(automatica);
    m_lettura->setVisible(modo != ModoMouse);
    m_notaLettura->setVisible(modo != ModoMouse && !letturaDisponibile());
    m_aspettaVoce->setVisible(automatica);

    const ImpostazioniAccesso &acc = m_acc;
    m_aspettaVoce->setChecked(acc.ScansioneAspettaVoce);
    const struct {
        QScrollBar *barra;
        QLabel *testo;
        qint16 valore;
        QString (*testoDi)(qint16);
    } righe[] = {{m_accettazione, m_testoAccettazione, acc.TempoAccettazione, &testoAccettazione},
                 {m_pausa, m_testoPausa, acc.PausaDopoScelta, &testoPausa},
                 {m_attesa, m_testoAttesa, acc.AttesaPrimaScelta, &testoAttesa}};
    for (const auto &r : righe) {
        const QSignalBlocker blocco(r.barra);
        r.barra->setValue(r.valore);
        r.testo->setText(r.testoDi(qint16(r.barra->value())));
    }
    m_lettura->setChecked(acc.LetturaAdAltaVoce);
    m_sensori->mostra(modo);
    m_sosta->mostra(modo);
    m_tocco->mostra(modo);
    m_gruppi->mostra(modo);
    m_sceltaScansione->mostra(modo);
    m_ordine->mostra(modo);
    m_evidenziazione->mostra(modo);
    if (m_ripasso)
        m_ripasso->mostra(modo);
    m_sceltaLettura->mostra();
}

void FormConfigura::showEvent(QShowEvent *e)
{
    mostraModalita();
    ImpostaConfigurazioni();
    QMainWindow::showEvent(e);
}

void FormConfigura::mostraModalita()
{
    // The values shown are those of the record when the screen opens, as the program acts on
    // them: a mode outside 0..3 from a hand-edited file runs as the mouse mode. The record keeps
    // what the file holds until the teacher changes it.
    m_opzioni[size_t(m_imp.modalita())]->setChecked(true);
}

QString FormConfigura::nomeSensore(const Sensore &s, bool breve)
{
    // In the sentence of the option: "spazio e invio", "F5 e invio", "clic destro del mouse".
    QString nome = PulsanteSensore::testo(s);
    if (breve)
        nome.remove(QStringLiteral(" del mouse"));
    if (nome.size() > 1 && nome.at(1).isLower())
        nome[0] = nome.at(0).toLower();
    return nome;
}

QString FormConfigura::testoModalita(int modo, const SensoriScansione &sensori, bool breve)
{
    const SensoriScansione predefiniti;
    if (modo == ModoScansioneManuale &&
        (sensori.avanza != predefiniti.avanza || sensori.scegli != predefiniti.scegli))
        return QStringLiteral("Scansione manuale - %1 e %2")
            .arg(nomeSensore(sensori.avanza, breve), nomeSensore(sensori.scegli, breve));
    if (modo == ModoScansioneAutomatica && sensori.automatico != predefiniti.automatico)
        return QStringLiteral("Scansione automatica - ") + nomeSensore(sensori.automatico, breve);
    return QString();
}

void FormConfigura::mostraTestiModalita()
{
    for (int modo : {int(ModoScansioneManuale), int(ModoScansioneAutomatica)}) {
        QRadioButton *r = m_opzioni[size_t(modo)];
        QString testo = testoModalita(modo, m_acc.Sensori, false);
        if (testo.isEmpty()) {
            // The switches the modes always had.
            r->setText(m_testoOpzioni[size_t(modo)]);
            r->setAccessibleName(QString());
            continue;
        }
        // On one line if it fits, else on two after the mode's name, else with the mouse's
        // buttons named short; the option keeps its place and its font.
        const QString corto = testoModalita(modo, m_acc.Sensori, true);
        const QString aCapo = QStringLiteral(" - ");
        for (const QString &t : {testo, QString(testo).replace(aCapo, QStringLiteral(" -\n")),
                                 QString(corto).replace(aCapo, QStringLiteral(" -\n"))}) {
            r->setText(t);
            if (r->sizeHint().width() <= r->width())
                break;
        }
        r->setAccessibleName(testo);
    }
}

QString FormConfigura::testoVelocita(qint16 velocita)
{
    return QStringLiteral("Velocità scansione: ") + QLocale().toString(velocita / 4.0, 'f', 2) +
           QStringLiteral(" secondi");
}

void FormConfigura::mostraColore()
{
    // The teacher sees the highlight colour itself, solid, with its caption in the black or white
    // that the lit entries of the menu carry on it.
    const QColor c = Colori::daPacked(m_imp.ColoreScansione);
    Colori::pulsantePieno(m_pulsanteColore, c, Colori::contrasto(c));
}

void FormConfigura::ImpostaConfigurazioni()
{
    const Impostazioni &imp = m_imp;
    mostraColore();
    m_cursore->setChecked(imp.CursoreDiSistema);
    const bool automatica = imp.modalita() == ModoScansioneAutomatica;
    m_velocita->setVisible(automatica);
    m_testoVelocita->setVisible(automatica);
    m_sottoIlSecondo->setVisible(automatica);
    m_cursore->setVisible(imp.modalita() == ModoMouse);
    if (automatica) {
        // The pace the timer runs at: a value beyond 4..60 (2..60 for a pace under a second) is
        // held at the nearer end.
        const bool breve = m_acc.PassoSottoIlSecondo;
        const QSignalBlocker blocco(m_velocita);
        m_velocita->setMinimum(breve ? Impostazioni::kMinimaVelocitaBreve
                                     : Impostazioni::kMinimaVelocita);
        m_velocita->setValue(imp.velocita(breve));
        m_testoVelocita->setText(testoVelocita(imp.velocita(breve)));
        m_sottoIlSecondo->setChecked(breve);
    }
    mostraTestiModalita();
    mostraAccesso();
}

void FormConfigura::sceltaColore()
{
    if (ScegliColore(this, m_ricevente))
        m_imp.ColoreScansione =
            Colori::inPacked(m_ricevente->palette().color(QPalette::WindowText));
    mostraColore();
}

void FormConfigura::salvaETornaAlMenu()
{
    // The pupil at work keeps theirs in their store; the guest's go into the files.
    if (m_stato.alunnoAlLavoro() && m_archivio)
        salvaImpostazioniInUsoConAvviso(this, *m_archivio, m_stato);
    else
        salvaImpostazioniConAvviso(this, m_stato);
    Q_EMIT richiestoMenu();
}

void FormConfigura::salvaETornaAgliAlunni()
{
    salvaImpostazioniAlunnoConAvviso(this, *m_archivio, m_alunno->chiave,
                                     m_alunno->nome, m_imp, m_acc);
    Q_EMIT richiestiAlunni();
}

bool ScegliColore(QWidget *owner, QLabel *ricevente)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    QColorDialog dialogo(Qt::black, owner);
    dialogo.setWindowTitle(QStringLiteral("Colore scansione"));
    dialogo.setOption(QColorDialog::ShowAlphaChannel, false);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    QColor scelto = dialogo.selectedColor();
    scelto.setAlpha(255);
    QPalette p = ricevente->palette();
    p.setColor(QPalette::WindowText, scelto);
    ricevente->setPalette(p);
    return true;
}

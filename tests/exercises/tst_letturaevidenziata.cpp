#include "core/impostazioniaccesso.h"
#include "core/statoapplicazione.h"
#include "exercises/abbina/form3.h"
#include "exercises/componisoggettopredicato/form1.h"
#include "exercises/comune/cartatrascinabile.h"
#include "exercises/comune/schermoesercizio.h"
#include "exercises/comune/turnobase.h"
#include "exercises/registro.h"
#include "frame/corniceesercizio.h"
#include "helpers/contestoprova.h"
#include "helpers/dialoghi.h"
#include "helpers/esercizi.h"
#include "helpers/schermi.h"
#include "helpers/tasti.h"
#include "input/keysink.h"
#include "input/scansione.h"
#include "platform/messaggi.h"
#include "platform/schermo.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {
// What reached assistive technology: the objects reported as focused, in order.
QList<QObject *> g_fuochi;
void registraEvento(QAccessibleEvent *e)
{
    if (e->type() == QAccessible::Focus)
        g_fuochi << e->object();
}
} // namespace

class tst_LetturaEvidenziata : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void turnoLetto_data();
    void turnoLetto();
    void passoInvariato();
    void eventoAccessibile_data();
    void eventoAccessibile();
    void riportataDopoIlFuoco();
    void messaggioRiportato();
    void frasePrimaDellaScelta();
    void unisci_data();
    void unisci();
    void fraseDelTurno_data();
    void fraseDelTurno();
    void ordineParoleLeggeLaFraseCostruita();
    void abbinaLeggeIlSoggetto();
    void abbinaAttesaDopoLAbbinamento();
    void rilettaDopoUnErrore_data();
    void rilettaDopoUnErrore();
    void ogniSchermoLeggeLaLuce_data();
    void ogniSchermoLeggeLaLuce();

  private:
    Form1s *apri(qint16 modo);
    std::unique_ptr<ContestoProva> m_prova;
};

void tst_LetturaEvidenziata::init()
{
    m_prova = std::make_unique<ContestoProva>();
    g_fuochi.clear();
}

void tst_LetturaEvidenziata::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    if (QPlatformAccessibility *a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(false);
    chiudiSchermi();
    m_prova.reset();
}

Form1s *tst_LetturaEvidenziata::apri(qint16 modo)
{
    // Subject card on the right: the highlight starts on the predicate, at the left.
    m_prova->listaSoggettoPredicato("Il cane,abbaia\r\nLa mamma,cucina\r\n");
    StatoApplicazione &stato = m_prova->stato;
    stato.impostazioni.ModalitaInput = modo;
    stato.casuale.impostaSequenza(Uso::Frase, {0.0, 0.7});
    stato.casuale.impostaSequenza(Uso::Posti, {0.2, 0.0});
    auto *s = new Form1s(m_prova->contesto);
    Schermo::mostraSchermoIntero(s);
    return s;
}

void tst_LetturaEvidenziata::turnoLetto_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("lettura");
    QTest::addRow("manuale") << int(ModoScansioneManuale) << true;
    QTest::addRow("automatica") << int(ModoScansioneAutomatica) << true;
    QTest::addRow("frecce") << int(ModoFrecce) << true;
    QTest::addRow("manuale, lettura spenta") << int(ModoScansioneManuale) << false;
    QTest::addRow("automatica, lettura spenta") << int(ModoScansioneAutomatica) << false;
    QTest::addRow("frecce, lettura spenta") << int(ModoFrecce) << false;
}

void tst_LetturaEvidenziata::turnoLetto()
{
    QFETCH(int, modo);
    QFETCH(bool, lettura);
    m_prova->stato.accesso.LetturaAdAltaVoce = lettura;
    Form1s *s = apri(qint16(modo));
    Pupillo p{s->scansione(), qint16(modo)};
    const QStringList &letti = m_prova->lettore.letti;

    p.seleziona();  // the predicate first: wrong, the highlight stays where it is
    p.successivo(); // to the subject
    p.seleziona();  // placed; the highlight goes to the predicate
    p.successivo(); // the subject is placed: the highlight does not move
    p.seleziona();  // the sentence is complete, "avanti" lit
    QVERIFY(s->cornice()->avantiAcceso());
    p.successivo(); // "avanti" stays lit
    p.seleziona();  // the next turn
    QVERIFY(!s->cornice()->avantiAcceso());
    const QString primaDelNuovoTurno = s->carta(s->turno()->IndiceScansione())->text();
    QVERIFY(!primaDelNuovoTurno.isEmpty());

    if (!lettura) {
        QCOMPARE(letti, QStringList());
        return;
    }
    qInfo().noquote() << "letti:" << letti.join(QStringLiteral(" | "));
    // Each choice as the highlight lands on it, the sentence whole once complete with the lit
    // "avanti" after it in the same utterance, and the first choice of the next turn.
    QCOMPARE(letti, (QStringList{QStringLiteral("abbaia"), QStringLiteral("Il cane"),
                                 QStringLiteral("abbaia"), QStringLiteral("Il cane abbaia. avanti"),
                                 primaDelNuovoTurno}));
}

void tst_LetturaEvidenziata::passoInvariato()
{
    // Automatic scanning at its quickest pace with read aloud on: each step comes one interval
    // after the one before, as without speech, and the timer keeps going.
    m_prova->stato.accesso.LetturaAdAltaVoce = true;
    m_prova->stato.impostazioni.VelocitaScansione = 4;
    Form1s *s = apri(ModoScansioneAutomatica);
    Scansione *sc = s->scansione();
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    QVERIFY(sc->timerPasso()->isActive());
    LettoreFinto &l = m_prova->lettore;
    QCOMPARE(l.letti.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(l.letti.size(), 4, 5000);
    for (int i = 1; i < 4; ++i) {
        const qint64 passo = l.istanti.at(i) - l.istanti.at(i - 1);
        QVERIFY2(qAbs(passo - 1000) <= 20, qPrintable(QString::number(passo)));
    }
    QCOMPARE(l.letti.mid(1), (QStringList{QStringLiteral("Il cane"), QStringLiteral("abbaia"),
                                          QStringLiteral("Il cane")}));
    QCOMPARE(sc->timerPasso()->interval(), 1000);
    QVERIFY(sc->timerPasso()->isActive());
}

void tst_LetturaEvidenziata::eventoAccessibile_data()
{
    QTest::addColumn<bool>("lettura");
    QTest::addRow("lettura accesa") << true;
    QTest::addRow("lettura spenta") << false;
}

void tst_LetturaEvidenziata::eventoAccessibile()
{
    // The highlight is reported to assistive technology as the focused object, with its text as
    // its accessible name, whether or not it is read aloud.
    QFETCH(bool, lettura);
    m_prova->stato.accesso.LetturaAdAltaVoce = lettura;
    // Switched on as an assistive technology's bridge would, with a handler in its place.
    QPlatformAccessibility *piattaforma =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(piattaforma);
    piattaforma->setActive(true);
    QAccessible::installUpdateHandler(&registraEvento);
    QVERIFY(QAccessible::isActive());
    Form1s *s = apri(ModoScansioneManuale);
    Pupillo p{s->scansione(), ModoScansioneManuale};
    QCOMPARE(g_fuochi, (QList<QObject *>{s->carta(1)}));

    p.seleziona(); // wrong: no move, no event
    QCOMPARE(g_fuochi.size(), 1);
    p.successivo();
    QCOMPARE(g_fuochi.last(), s->carta(0));
    QCOMPARE(QAccessible::queryAccessibleInterface(s->carta(0))->text(QAccessible::Name),
             QStringLiteral("Il cane"));
    p.successivo();
    QCOMPARE(g_fuochi.last(), s->carta(1));
    QCOMPARE(QAccessible::queryAccessibleInterface(s->carta(1))->text(QAccessible::Name),
             QStringLiteral("abbaia"));
    p.successivo();
    p.seleziona();
    p.seleziona();
    QCOMPARE(g_fuochi.last(), s->cornice()->pulsanteAvanti());
    QCOMPARE(g_fuochi.size(), 6);
}

void tst_LetturaEvidenziata::riportataDopoIlFuoco()
{
    // The keyboard focus stays on the key sink, whose own focus event a screen reader would
    // present last: each time the sink takes the focus back, the highlighted choice is reported
    // again after it.
    QPlatformAccessibility *piattaforma =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(piattaforma);
    piattaforma->setActive(true);
    QAccessible::installUpdateHandler(&registraEvento);
    Form1s *s = apri(ModoScansioneManuale);
    QVERIFY(QTest::qWaitForWindowActive(s));
    QWidget *ricevitore = s->scansione()->ricevitoreManuale();
    s->cornice()->pulsanteAvanti()->setFocus(Qt::OtherFocusReason);
    ricevitore->setFocus(Qt::OtherFocusReason);
    QVERIFY(ricevitore->hasFocus());
    QVERIFY(g_fuochi.contains(ricevitore));
    QTRY_COMPARE(g_fuochi.last(), s->carta(1));
    QCOMPARE(g_fuochi.count(ricevitore), g_fuochi.count(s->carta(1)) - 1);
}

void tst_LetturaEvidenziata::messaggioRiportato()
{
    // A question over a scanning pupil's screen: its key receiver takes the keys, and the button
    // the highlight stands on is reported as focused after it, as the screen's choices are.
    QPlatformAccessibility *piattaforma =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(piattaforma);
    piattaforma->setActive(true);
    QAccessible::installUpdateHandler(&registraEvento);
    Form1s *s = apri(ModoScansioneManuale);
    QVERIFY(QTest::qWaitForWindowActive(s));
    // Which of Yes and No was reported last, read while the box is open.
    auto riportati = std::make_shared<QStringList>();
    quandoAppareDialogo([riportati](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        auto *k =
            box ? box->findChild<KeySink *>(QStringLiteral("PictureScansioneManuale")) : nullptr;
        if (!k) {
            w->close();
            return;
        }
        const auto ultimo = [box] {
            QObject *o = g_fuochi.isEmpty() ? nullptr : g_fuochi.last();
            return o == box->button(QMessageBox::Yes)  ? QStringLiteral("sì")
                   : o == box->button(QMessageBox::No) ? QStringLiteral("no")
                                                       : QStringLiteral("altro");
        };
        (void)QTest::qWaitFor([k] { return QApplication::focusWidget() == k; });
        riportati->append(ultimo());
        tasto(k, Qt::Key_Space);
        riportati->append(ultimo());
        box->reject();
    });
    Messaggi::domanda(s, QStringLiteral("Vuoi tornare al menù?"));
    QCOMPARE(*riportati, (QStringList{QStringLiteral("sì"), QStringLiteral("no")}));
}

void tst_LetturaEvidenziata::frasePrimaDellaScelta()
{
    // A sentence waits for the highlight that follows it, even on the choice already spoken, and
    // is read alone when none follows before the program waits again; with read aloud off,
    // nothing is read.
    ImpostazioniAccesso accesso;
    accesso.LetturaAdAltaVoce = true;
    LettoreFinto lettore;
    EvidenziataAnnunciata annuncio(accesso, &lettore);
    QLabel carta(QStringLiteral("Il cane"));
    annuncio.evidenzia(&carta);
    annuncio.leggiFrase(QStringLiteral("Il cane  abbaia "));
    annuncio.evidenzia(&carta);
    QCoreApplication::processEvents();
    annuncio.leggiFrase(QStringLiteral("La mamma cucina"));
    QCOMPARE(lettore.letti,
             (QStringList{QStringLiteral("Il cane"), QStringLiteral("Il cane abbaia. Il cane")}));
    QCoreApplication::processEvents();
    QCOMPARE(lettore.letti.last(), QStringLiteral("La mamma cucina"));
    QCOMPARE(lettore.letti.size(), 3);

    accesso.LetturaAdAltaVoce = false;
    annuncio.leggiFrase(QStringLiteral("Il gatto dorme"));
    annuncio.evidenzia(nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(lettore.letti.size(), 3);
}

void tst_LetturaEvidenziata::unisci_data()
{
    QTest::addColumn<QString>("frase");
    QTest::addColumn<QString>("scelta");
    QTest::addColumn<QString>("letto");
    QTest::addRow("punto aggiunto") << "Il cane abbaia"
                                    << "Il cane"
                                    << "Il cane abbaia. Il cane";
    QTest::addRow("punto della frase") << "Chi abbaia?"
                                       << "come?"
                                       << "Chi abbaia? come?";
    QTest::addRow("nessuna scelta") << "Il cane abbaia "
                                    << ""
                                    << "Il cane abbaia";
    QTest::addRow("nessuna frase") << ""
                                   << " come? "
                                   << "come?";
}

void tst_LetturaEvidenziata::unisci()
{
    QFETCH(QString, frase);
    QFETCH(QString, scelta);
    QFETCH(QString, letto);
    QCOMPARE(EvidenziataAnnunciata::unisci(frase, scelta), letto);
}

void tst_LetturaEvidenziata::fraseDelTurno_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("lista");
    QTest::addColumn<QByteArray>("righe");
    // What is read at the start of the first turn and of the second.
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QString>("secondo");
    const QByteArray soggetti = "Ieri,il cane,ha abbaiato\r\n,La mamma,cucina\r\n";
    const QByteArray predicati = "Il gatto,dorme,sul divano\r\nLa nonna,legge,\r\n";
    const QByteArray espansioni =
        "Il cane mangia,in giardino,dove\r\nLuca gioca,con Marco,con chi\r\n";
    for (int modo : modiTastiera()) {
        QTest::addRow("soggetto, %s", nomeModo(modo))
            << 4 << modo << int(TipoLista::Soggetto) << soggetti << "Ieri il cane ha abbaiato. Ieri"
            << "La mamma cucina. La mamma";
        QTest::addRow("predicato, %s", nomeModo(modo))
            << 5 << modo << int(TipoLista::Predicato) << predicati
            << "Il gatto dorme sul divano. Il gatto"
            << "La nonna legge. La nonna";
        QTest::addRow("domande, %s", nomeModo(modo))
            << 7 << modo << int(TipoLista::Espansioni) << espansioni
            << "Il cane mangia. in giardino. come?"
            << "Luca gioca. con Marco. come?";
    }
}

void tst_LetturaEvidenziata::fraseDelTurno()
{
    // Where the pupil must read the sentence to answer, a new turn reads it before its first
    // choice, in one utterance that no step cuts in two.
    QFETCH(int, voce);
    QFETCH(int, modo);
    QFETCH(int, lista);
    QFETCH(QByteArray, righe);
    QFETCH(QString, primo);
    QFETCH(QString, secondo);
    m_prova->lista(TipoLista(lista), righe);
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.LetturaAdAltaVoce = true;
    stato.casuale.impostaSequenza(Uso::Frase, {0.0, 0.7});
    auto *s = apriEsercizio<SchermoEsercizio>(*m_prova, voce, modo);
    QVERIFY(s);
    const QStringList &letti = m_prova->lettore.letti;
    QCOMPARE(letti, QStringList{primo});

    // The pupil moves on to the right answer and selects it, then "avanti".
    Pupillo p{s->scansione(), qint16(modo)};
    for (int passi = 0; passi < 20 && !s->turnoBase()->avantiAcceso(); ++passi) {
        p.seleziona();
        if (!s->turnoBase()->avantiAcceso())
            p.successivo();
    }
    QVERIFY(s->turnoBase()->avantiAcceso());
    const qsizetype primaDiAvanti = letti.size();
    p.seleziona();
    QVERIFY(!s->turnoBase()->avantiAcceso());
    QCOMPARE(letti.size(), primaDiAvanti + 1);
    QCOMPARE(letti.last(), secondo);

    // A move within the turn that lands on another choice reads only that choice.
    const qsizetype n = letti.size();
    for (int passi = 0; passi < 10 && letti.size() == n; ++passi)
        p.successivo();
    QCOMPARE(letti.size(), n + 1);
    QCOMPARE(letti.last(), EvidenziataAnnunciata::testoDi(s->sceltaEvidenziata()));
    QVERIFY(!letti.last().contains(secondo.left(5)));
}

void tst_LetturaEvidenziata::ordineParoleLeggeLaFraseCostruita()
{
    // Word order: the sentence is never read before it is built; after each word placed the
    // words in order so far are read, without naming the emptied button the highlight is on.
    m_prova->lista(TipoLista::FrasiDaOrdinare, "Il cane abbaia\r\n");
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.LetturaAdAltaVoce = true;
    stato.casuale.impostaSequenza(Uso::Frase, {0.0});
    stato.casuale.impostaSequenza(Uso::Posti, {0.0}); // the words dealt in their order
    auto *s = apriEsercizio<SchermoEsercizio>(*m_prova, 0, ModoScansioneManuale);
    QVERIFY(s);
    Pupillo p{s->scansione(), ModoScansioneManuale};
    p.successivo(); // cane
    p.seleziona();
    p.successivo(); // abbaia
    p.successivo(); // Ricomincia
    p.successivo(); // Il
    p.seleziona();
    p.successivo(); // abbaia
    p.seleziona();  // all placed: on to "Conferma"
    p.seleziona();  // wrong order: on to "Ricomincia"
    qInfo().noquote() << "letti:" << m_prova->lettore.letti.join(QStringLiteral(" | "));
    QCOMPARE(
        m_prova->lettore.letti,
        (QStringList{QStringLiteral("Il"), QStringLiteral("cane"), QStringLiteral("cane"),
                     QStringLiteral("abbaia"), QStringLiteral("Ricomincia"), QStringLiteral("Il"),
                     QStringLiteral("cane Il"), QStringLiteral("abbaia"),
                     QStringLiteral("cane Il abbaia. Conferma"), QStringLiteral("Ricomincia")}));
}

void tst_LetturaEvidenziata::abbinaLeggeIlSoggetto()
{
    // Matching: the subject being matched is read before the first predicate offered for it,
    // and after each match the joined sentence, then the next subject, then the predicate.
    m_prova->usaDatiDelProgramma(QStringLiteral(LESSIVO_DATI_SORGENTE));
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.LetturaAdAltaVoce = true;
    auto *s = apriEsercizio<Form3s>(*m_prova, 3, ModoScansioneManuale);
    QVERIFY(s);
    TurnoAbbina *t = s->turno();
    const QStringList &letti = m_prova->lettore.letti;
    const QString soggetto = t->testoCarta(t->soggettoCorrente());
    QCOMPARE(letti, QStringList{EvidenziataAnnunciata::unisci(soggetto,
                                                              t->testoRiga(t->IndiceScansione()))});
    const int primo = t->soggettoCorrente();
    Pupillo p{s->scansione(), ModoScansioneManuale};
    for (int i = 0;; ++i) {
        QVERIFY(i < 20);
        p.seleziona();
        if (t->soggettoCorrente() != primo)
            break;
        p.successivo(); // each move reads the predicate alone
        QCOMPARE(letti.last(), t->testoRiga(t->IndiceScansione()));
    }
    qInfo().noquote() << "letti:" << letti.join(QStringLiteral(" | "));
    const QString prossimo = t->testoCarta(t->soggettoCorrente());
    QVERIFY(prossimo != soggetto);
    QVERIFY(letti.last().contains(QStringLiteral(". ") + prossimo + QStringLiteral(". ")));
    QVERIFY(letti.last().endsWith(t->testoRiga(t->IndiceScansione())));
}

void tst_LetturaEvidenziata::abbinaAttesaDopoLAbbinamento()
{
    // Automatic scanning with a first-step wait of two steps: after a match the next subject
    // is read with the predicate, and the highlight stays on it as long as on a new board's
    // first choice.
    m_prova->usaDatiDelProgramma(QStringLiteral(LESSIVO_DATI_SORGENTE));
    StatoApplicazione &stato = m_prova->stato;
    stato.impostazioni.VelocitaScansione = 4; // a step a second
    stato.accesso.LetturaAdAltaVoce = true;
    stato.accesso.AttesaPrimaScelta = 2;
    auto *s = apriEsercizio<Form3s>(*m_prova, 3, ModoScansioneAutomatica);
    QVERIFY(s);
    TurnoAbbina *t = s->turno();
    const int primo = t->soggettoCorrente();
    const Pupillo p{s->scansione(), ModoScansioneAutomatica};
    // No step comes while the test presses, as the event loop does not run meanwhile.
    for (int i = 0;; ++i) {
        QVERIFY(i < 20);
        p.seleziona(); // the switch: selects, and sets the step going again from its release
        if (t->soggettoCorrente() != primo)
            break;
        p.successivo();
    }
    LettoreFinto &l = m_prova->lettore;
    QVERIFY(l.letti.last().contains(t->testoCarta(t->soggettoCorrente())));
    const qsizetype n = l.letti.size();
    const qint64 letto = l.istanti.last();
    QTRY_COMPARE_WITH_TIMEOUT(l.letti.size(), n + 1, 3000);
    const qint64 attesa = l.istanti.last() - letto;
    QVERIFY2(attesa >= 1900, qPrintable(QString::number(attesa)));
}

void tst_LetturaEvidenziata::rilettaDopoUnErrore_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("lista");
    QTest::addColumn<QByteArray>("righe");
    QTest::addColumn<bool>("rileggi");
    // What the pupil must hear to answer, as the turn stands after the wrong answer.
    QTest::addColumn<QString>("frase");
    const struct {
        const char *nome;
        int voce;
        TipoLista lista;
        const char *righe;
        const char *frase;
    } schermi[] = {
        // The words dealt the other way round: the sentence built is wrong, and read again.
        {"ordine", 0, TipoLista::FrasiDaOrdinare, "Il cane abbaia\r\n", "abbaia cane Il"},
        {"soggetto", 4, TipoLista::Soggetto, "Ieri,il cane,ha abbaiato\r\n",
         "Ieri il cane ha abbaiato"},
        {"domande", 7, TipoLista::Espansioni, "Il cane mangia,in giardino,dove\r\n",
         "Il cane mangia. in giardino"},
        // The shipped list (no lines of its own): the subject being matched.
        {"abbina", 3, TipoLista::SoggettoPredicato, nullptr, nullptr},
    };
    for (const auto &s : schermi)
        for (bool rileggi : {true, false})
            QTest::addRow("%s, %s", s.nome, rileggi ? "rilegge" : "spento")
                << s.voce << int(s.lista) << QByteArray(s.righe) << rileggi
                << (s.frase ? QString::fromUtf8(s.frase) : QString());
}

void tst_LetturaEvidenziata::rilettaDopoUnErrore()
{
    // With reading again on, a wrong answer reads the sentence again before the choice the
    // highlight then stands on; off, only that choice is read, as before.
    QFETCH(int, voce);
    QFETCH(int, lista);
    QFETCH(QByteArray, righe);
    QFETCH(bool, rileggi);
    QFETCH(QString, frase);
    if (righe.isNull())
        m_prova->usaDatiDelProgramma(QStringLiteral(LESSIVO_DATI_SORGENTE));
    else
        m_prova->lista(TipoLista(lista), righe);
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.LetturaAdAltaVoce = true;
    stato.accesso.RileggiDopoErrore = rileggi;
    stato.casuale.impostaSequenza(Uso::Frase, {0.0});
    stato.casuale.impostaSequenza(Uso::Posti, {0.999});
    auto *s = apriEsercizio<SchermoEsercizio>(*m_prova, voce, ModoScansioneManuale);
    QVERIFY(s);
    QSignalSpy esiti(s->turnoBase(), &TurnoBase::esito);
    QSignalSpy cambiato(s->turnoBase(), &TurnoBase::cambiato);
    Pupillo p{s->scansione(), ModoScansioneManuale};
    const QStringList &letti = m_prova->lettore.letti;
    qsizetype prima = 0;
    // The pupil selects what the highlight stands on, and moves on where that did nothing.
    const auto sbagliato = [&esiti] {
        return !esiti.isEmpty() && !esiti.last().at(0).toBool();
    };
    for (int passi = 0; passi < 40 && !sbagliato(); ++passi) {
        prima = letti.size();
        const qsizetype n = cambiato.size();
        p.seleziona();
        if (!sbagliato() && cambiato.size() == n)
            p.successivo();
    }
    QVERIFY(!esiti.isEmpty());
    QVERIFY(!esiti.last().at(0).toBool());
    if (frase.isEmpty())
        frase = s->fraseDaLeggere();
    QVERIFY(!frase.isEmpty());
    qInfo().noquote() << "letti:" << letti.join(QStringLiteral(" | "));
    if (rileggi) {
        QCOMPARE(letti.size(), prima + 1);
        const QString scelta = EvidenziataAnnunciata::testoDi(s->sceltaEvidenziata());
        QVERIFY(!scelta.isEmpty());
        QCOMPARE(letti.last(), EvidenziataAnnunciata::unisci(frase, scelta));
    } else {
        for (qsizetype k = prima; k < letti.size(); ++k)
            QVERIFY2(!letti.at(k).contains(frase), qPrintable(letti.at(k)));
    }
}

void tst_LetturaEvidenziata::ogniSchermoLeggeLaLuce_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("modo");
    for (const VoceEsercizio &e : registroEsercizi())
        for (int modo : modiTastiera())
            QTest::addRow("%s, %s", e.titolo, nomeModo(modo)) << e.voce << modo;
}

void tst_LetturaEvidenziata::ogniSchermoLeggeLaLuce()
{
    // Every exercise, on the shipped lists: the first choice is read when the screen opens, and
    // each move that lands on another choice reads that choice's own text, with nothing empty
    // and no keyboard mnemonic spoken.
    QFETCH(int, voce);
    QFETCH(int, modo);
    m_prova->usaDatiDelProgramma(QStringLiteral(LESSIVO_DATI_SORGENTE));
    StatoApplicazione &stato = m_prova->stato;
    stato.accesso.LetturaAdAltaVoce = true;
    auto *s = apriEsercizio<SchermoEsercizio>(*m_prova, voce, modo);
    QVERIFY(s);
    const QStringList &letti = m_prova->lettore.letti;
    QVERIFY(!letti.isEmpty());
    QVERIFY(s->sceltaEvidenziata());

    Pupillo p{s->scansione(), qint16(modo)};
    int lette = 0;
    for (int i = 0; i < 8; ++i) {
        const QWidget *prima = s->sceltaEvidenziata();
        const QString testoPrima = EvidenziataAnnunciata::testoDi(prima);
        const qsizetype n = letti.size();
        p.successivo();
        const QWidget *ora = s->sceltaEvidenziata();
        const QString testo = EvidenziataAnnunciata::testoDi(ora);
        if (ora && (ora != prima || testo != testoPrima)) {
            QCOMPARE(letti.size(), n + 1);
            QCOMPARE(letti.last(), testo);
            ++lette;
        } else {
            QCOMPARE(letti.size(), n);
        }
    }
    QVERIFY(lette >= 2);
    for (const QString &t : letti) {
        QVERIFY(!t.isEmpty());
        QVERIFY2(!t.contains(u'&'), qPrintable(t));
        QCOMPARE(t, t.trimmed());
    }
}

QTEST_MAIN(tst_LetturaEvidenziata)
#include "tst_letturaevidenziata.moc"

// The parts a start does not show are loaded when first needed: the program up to its main menu
// maps neither Qt Multimedia, Qt TextToSpeech nor Qt Charts; an exercise with the sounds on loads
// the sounds' player, the first text read loads the voice, the progress charts come from their
// module; without the modules the sounds are the system beep and the reader is silent.

#include "app/avvio.h"
#include "app/formmenu.h"
#include "app/graficiandamento.h"
#include "app/navigatore.h"
#include "core/statoapplicazione.h"
#include "frame/suoni.h"
#include "input/lettore.h"
#include "platform/moduli.h"

#include <QFile>
#include <QGraphicsView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kProgramma = QStringLiteral(LESSIVO_CARTELLA_PROGRAMMA_COSTRUZIONE);

// Whether a library whose file name holds `nome` is mapped in this process.
bool mappata(const char *nome)
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    if (!mappe.open(QIODevice::ReadOnly))
        return false;
    return mappe.readAll().contains(nome);
}
} // namespace

class tst_Moduli : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // In this order: a module once loaded stays for the rest of the process.
    void avvioFinoAlMenu_data();
    void avvioFinoAlMenu();
    void esercizioCaricaISuoni();
    void primoTestoCaricaLaVoce();
    void graficiDalModulo();
    void senzaModuli();
};

void tst_Moduli::avvioFinoAlMenu_data()
{
    QTest::addColumn<QByteArray>("libreria");
    for (const char *l : {"libQt6Multimedia", "libQt6TextToSpeech", "libpulse", "liblessivo_suoni",
                          "liblessivo_voce", "libQt6Charts", "liblessivo_grafici"})
        QTest::addRow("%s", l) << QByteArray(l);
}

void tst_Moduli::avvioFinoAlMenu()
{
    QFETCH(QByteArray, libreria);
    QTemporaryDir dir;
    OpzioniAvvio o;
    o.cartellaImpostazioni = dir.filePath(QStringLiteral("impostazioni/"));
    o.cartellaProgramma = kProgramma;
    o.fileBlocco = dir.filePath(QStringLiteral("lessivo.lock"));
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    auto *avvio =
        s->navigatore->schermoCorrente()->findChild<QPushButton *>(QStringLiteral("BottoneAvvio"));
    QVERIFY(avvio);
    avvio->click();
    QVERIFY(qobject_cast<FormMenu *>(s->navigatore->schermoCorrente()));
    QVERIFY(s->stato->impostazioni.SuoniAttivi);
    QVERIFY2(!mappata(libreria.constData()), libreria.constData());
}

void tst_Moduli::esercizioCaricaISuoni()
{
    QTemporaryDir dir;
    OpzioniAvvio o;
    o.cartellaImpostazioni = dir.filePath(QStringLiteral("impostazioni/"));
    o.cartellaProgramma = kProgramma;
    o.fileBlocco = dir.filePath(QStringLiteral("lessivo.lock"));
    o.mostraPrimoSchermo = false;
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QWidget *menu = s->navigatore->mostraMenu(nullptr);
    QVERIFY(!mappata("liblessivo_suoni"));
    QVERIFY(s->navigatore->mostraEsercizio(1, menu));
    QVERIFY(mappata("liblessivo_suoni"));
    QVERIFY(mappata("libQt6Multimedia"));

    // The player of the module plays (or, without a sound device, plays nothing) and never
    // fails, a missing file included.
    RiproduttoreDiSistema riproduttore(kProgramma);
    QVERIFY(!riproduttore.caricato());
    riproduttore.riproduci(kProgramma + QStringLiteral("/suoni/si1.wav"));
    QVERIFY(riproduttore.caricato());
    riproduttore.riproduci(kProgramma + QStringLiteral("/suoni/manca.wav"));
    QCoreApplication::processEvents();
}

void tst_Moduli::primoTestoCaricaLaVoce()
{
    if (!QFile::exists(kProgramma + QStringLiteral("/moduli/liblessivo_voce.so")))
        QSKIP("built without Qt TextToSpeech");
    auto lettore = creaLettoreDiSistema(kProgramma);
    lettore->leggi(QStringLiteral("  "));
    QVERIFY(!mappata("liblessivo_voce"));
    lettore->leggi(QStringLiteral("il gatto"));
    QVERIFY(mappata("liblessivo_voce"));
    QVERIFY(mappata("libQt6TextToSpeech"));
    // A machine without an engine or a sound device says nothing; one with them is speaking.
    QCOMPARE(lettore->staLeggendo(), letturaDiSistemaDisponibile(kProgramma));
}

void tst_Moduli::graficiDalModulo()
{
    // The progress charts, drawn by the module of the program folder.
    QVERIFY(!mappata("libQt6Charts"));
    auto *fabbrica = Moduli::interfaccia<FabbricaGrafici>(kProgramma, "lessivo_grafici");
    QVERIFY(fabbrica);
    QVERIFY(mappata("libQt6Charts"));
    QWidget finestra;
    const std::unique_ptr<GraficiAndamento> grafici =
        fabbrica->crea(&finestra, QFont(), QFont(), QFont());
    DisegnoAndamento d;
    d.ultimo = 6;
    d.giorni = {{QStringLiteral("04/01"), 0}, {QStringLiteral("05/01"), 1}};
    d.serie = {{QStringLiteral("Riconosci il soggetto"),
                Qt::blue,
                QImage(),
                {{0, 50}, {1, 100}},
                {{0, 4}, {1, 3}}}};
    d.tempoMassimo = 4;
    grafici->mostra(d);
    for (const auto g : {GraficiAndamento::Giusti, GraficiAndamento::Tempi}) {
        QVERIFY(grafici->vista(g));
        QCOMPARE(grafici->vista(g)->parentWidget(), &finestra);
        QVERIFY(!grafici->vista(g)->accessibleName().isEmpty());
    }
}

void tst_Moduli::senzaModuli()
{
    QTemporaryDir vuota;
    RiproduttoreDiSistema riproduttore(vuota.path());
    riproduttore.prepara();
    QVERIFY(!riproduttore.caricato());
    riproduttore.riproduci(kProgramma + QStringLiteral("/suoni/si1.wav")); // the system beep

    auto lettore = creaLettoreDiSistema(vuota.path());
    lettore->leggi(QStringLiteral("il gatto"));
    QVERIFY(!lettore->staLeggendo());
    QVERIFY(!letturaDiSistemaDisponibile(vuota.path()));
}

QTEST_MAIN(tst_Moduli)
#include "tst_moduli.moc"

// "Andamento" on a year of a school's work: a store of 400,000 turns, 30 pupils of a class over
// a school year and one pupil with 25,000 turns of their own, opened for that pupil on every
// period: the store's reading alone, the window opened (reading, charts and tables drawn) and
// each period chosen, first time and median of 5. Target: any period at most 300 ms. Then the
// same as a teacher does it, with the event loop running: the window opened and each period
// chosen on its list, each time followed by a second and a half of the loop, and the longest
// stall of the loop in that time (a timer's lateness): run under an accessibility listener
// (bench/ascolto_atspi.py) this is what a screen reader's user waits.
//
//   bench_andamento [immagine.png]    (the PC's file, in a temporary folder; the image, when
//                                      named, is the window on "Anno scolastico")
//   tests/atspi/esegui.sh bench/ascolto_atspi.py build/bench/bench_andamento

#include "app/formandamento.h"
#include "archivio/andamento.h"
#include "archivio/archivio.h"
#include "exercises/registro.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {
constexpr int kAlunni = 30;
constexpr int kTurni = 400000;
constexpr int kTurniDelGrande = 25000;
constexpr int kTurniPerVisita = 10;
const QDate kOggi(2024, 6, 10);

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The year's turns written straight into the store, a visit of ten turns at a time, in one
// transaction; the first pupil has kTurniDelGrande of them.
bool riempi(Archivio &archivio, const QList<Alunno> &alunni)
{
    QSqlDatabase db = archivio.connessione();
    if (!db.isValid() || !db.transaction())
        return false;
    QSqlQuery righe(db);
    QHash<QUuid, qint64> riga;
    righe.exec(QStringLiteral("SELECT chiave, id FROM alunni"));
    while (righe.next())
        riga.insert(QUuid::fromRfc4122(righe.value(0).toByteArray()), righe.value(1).toLongLong());
    QStringList esercizi;
    for (const VoceEsercizio &e : registroEsercizi())
        esercizi << QString::fromUtf8(e.titolo);
    const qint64 inizio = Periodo::annoScolastico(kOggi).inizioMs();
    const qint64 durata = Periodo{Periodo::annoScolastico(kOggi).dal, kOggi}.fineMs() - inizio;
    std::mt19937_64 caso(42);
    QSqlQuery visita(db);
    visita.prepare(QStringLiteral("INSERT INTO visite(chiave, alunno, esercizio, lista, modo,"
                                  " inizio, fine) VALUES(?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    QString sql = QStringLiteral("INSERT INTO turni(chiave, visita, frase, giusto, errati, tempo,"
                                 " quando) VALUES");
    for (int i = 0; i < kTurniPerVisita; ++i)
        sql += (i ? QStringLiteral(", ") : QStringLiteral(" ")) +
               QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery turni(db);
    turni.prepare(sql);
    const int visiteDelGrande = kTurniDelGrande / kTurniPerVisita;
    for (int n = 0; n < kTurni / kTurniPerVisita; ++n) {
        const int chi = n < visiteDelGrande ? 0 : 1 + int(caso() % (kAlunni - 1));
        const qint64 quando = inizio + qint64(caso() % quint64(durata - 3600000));
        visita.addBindValue(QUuid::createUuid().toRfc4122());
        visita.addBindValue(riga.value(alunni.at(chi).chiave));
        visita.addBindValue(esercizi.at(int(caso() % quint64(esercizi.size()))));
        visita.addBindValue(QStringLiteral("/var/lib/lessivo/testivorbel/componi/lista.txt"));
        visita.addBindValue(int(caso() % 4));
        visita.addBindValue(quando);
        visita.addBindValue(quando + kTurniPerVisita * 20000 + 1000);
        if (!visita.exec() || !visita.next()) {
            std::fprintf(stderr, "%s\n", qPrintable(visita.lastError().text()));
            return false;
        }
        const qint64 id = visita.value(0).toLongLong();
        visita.finish();
        for (int t = 0; t < kTurniPerVisita; ++t) {
            const int errati = caso() % 3 == 0 ? 1 : 0;
            turni.addBindValue(QUuid::createUuid().toRfc4122());
            turni.addBindValue(id);
            turni.addBindValue(QStringLiteral("Frase numero %1 della lista").arg(caso() % 60));
            turni.addBindValue(errati ? 0 : 1);
            turni.addBindValue(errati);
            turni.addBindValue(3000);
            turni.addBindValue(quando + (t + 1) * 20000);
        }
        if (!turni.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(turni.lastError().text()));
            return false;
        }
    }
    return db.commit();
}

// The longest wait of the event loop while `passo` runs and the loop turns for `dopoMs`
// afterwards: a timer due every 5 ms, and the largest gap between its calls past that. The
// time `passo` itself takes goes to *durata.
double fermoPiuLungo(const std::function<void()> &passo, int dopoMs, double *durata)
{
    QElapsedTimer orologio;
    qint64 ultimo = 0;
    qint64 peggiore = 0;
    QTimer battito;
    battito.setTimerType(Qt::PreciseTimer);
    battito.setInterval(5);
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const qint64 adesso = orologio.nsecsElapsed();
        peggiore = std::max(peggiore, adesso - ultimo);
        ultimo = adesso;
    });
    battito.start();
    orologio.start();
    passo();
    QApplication::processEvents();
    *durata = double(orologio.nsecsElapsed()) / 1e6;
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < dopoMs)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    peggiore = std::max(peggiore, orologio.nsecsElapsed() - ultimo);
    return std::max(0.0, double(peggiore) / 1e6 - 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    Archivio archivio(cartella.path());
    QList<Alunno> alunni;
    for (int i = 0; i < kAlunni; ++i) {
        Alunno a;
        a.nome = QStringLiteral("Alunno %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        a.classe = QStringLiteral("3A");
        const std::optional<QUuid> chiave = archivio.aggiungiAlunno(a);
        if (!chiave) {
            std::fprintf(stderr, "%s\n", qPrintable(archivio.ultimoMotivo()));
            return 2;
        }
        a.chiave = *chiave;
        alunni << a;
    }
    QElapsedTimer t;
    t.start();
    if (!riempi(archivio, alunni)) {
        std::fprintf(stderr, "archivio non riempito: %s\n", qPrintable(archivio.ultimoMotivo()));
        return 2;
    }
    std::printf("%d turni scritti in %.1f s; l'alunno misurato ne ha %d\n", kTurni,
                t.elapsed() / 1000.0, kTurniDelGrande);

    const struct {
        const char *nome;
        FormAndamento::SceltaPeriodo scelta;
    } periodi[] = {{"Ultima settimana", FormAndamento::UltimaSettimana},
                   {"Ultimo mese", FormAndamento::UltimoMese},
                   {"Anno scolastico", FormAndamento::AnnoScolastico}};
    const Alunno &grande = alunni.first();
    for (const auto &p : periodi) {
        std::vector<double> letture;
        for (int i = 0; i < 5; ++i) {
            Periodo periodo =
                p.scelta == FormAndamento::UltimaSettimana ? Periodo::ultimaSettimana(kOggi)
                : p.scelta == FormAndamento::UltimoMese    ? Periodo::ultimoMese(kOggi)
                                                           : Periodo::annoScolastico(kOggi);
            t.restart();
            if (!leggiAndamento(archivio, grande.chiave, periodo))
                return 2;
            letture.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("lettura, %-17s prima %6.1f ms, mediana %6.1f ms\n", p.nome, letture.front(),
                    mediana(letture));
    }
    AmbienteAndamento ambiente;
    ambiente.stampa.adesso = [] { return QDateTime(kOggi, QTime(16, 0)); };
    std::vector<double> aperture;
    for (int i = 0; i < 5; ++i) {
        t.restart();
        FormAndamento f(archivio, grande, nullptr, ambiente);
        f.show();
        QApplication::processEvents();
        aperture.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("finestra aperta (Ultimo mese): prima %6.1f ms, mediana %6.1f ms\n",
                aperture.front(), mediana(aperture));
    FormAndamento f(archivio, grande, nullptr, ambiente);
    f.show();
    QApplication::processEvents();
    bool entro = true;
    for (const auto &p : periodi) {
        std::vector<double> volte;
        for (int i = 0; i < 5; ++i) {
            f.scegliPeriodo(FormAndamento::AltroPeriodo == p.scelta
                                ? p.scelta
                                : FormAndamento::UltimaSettimana);
            QApplication::processEvents();
            t.restart();
            f.scegliPeriodo(p.scelta);
            f.repaint();
            QApplication::processEvents();
            volte.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        entro = entro && mediana(volte) <= 300;
        std::printf("periodo scelto, %-17s prima %6.1f ms, mediana %6.1f ms\n", p.nome,
                    volte.front(), mediana(volte));
    }
    // As a teacher does it: the window opened, then each period chosen on its list.
    std::printf("con il ciclo degli eventi (%s):\n",
                qEnvironmentVariableIsSet("LESSIVO_ASCOLTO_ATSPI") ? "con un ascoltatore AT-SPI"
                                                                     : "senza ascoltatori");
    // A listener that walks the whole tree at every focus change needs seconds for it.
    const int attesa = qEnvironmentVariableIntValue("LESSIVO_ATTESA_MS") > 0
                           ? qEnvironmentVariableIntValue("LESSIVO_ATTESA_MS")
                           : 1500;
    std::unique_ptr<FormAndamento> vista;
    double durata = 0;
    double fermo = fermoPiuLungo(
        [&] {
            vista = std::make_unique<FormAndamento>(archivio, grande, nullptr, ambiente);
            vista->show();
            vista->activateWindow();
            vista->sceltaPeriodo()->setFocus();
        },
        attesa, &durata);
    bool maiFermo = fermo <= 300;
    std::printf("  finestra aperta            %6.1f ms, fermo più lungo %6.1f ms\n", durata,
                fermo);
    const FormAndamento::SceltaPeriodo giro[] = {
        FormAndamento::AnnoScolastico, FormAndamento::UltimaSettimana, FormAndamento::UltimoMese,
        FormAndamento::AnnoScolastico, FormAndamento::UltimoMese};
    for (const FormAndamento::SceltaPeriodo scelta : giro) {
        fermo = fermoPiuLungo(
            [&] {
                vista->sceltaPeriodo()->setFocus();
                vista->sceltaPeriodo()->setCurrentIndex(scelta);
                // On to the sessions, as the teacher goes to read them.
                vista->tabellaSessioni()->setFocus();
            },
            attesa, &durata);
        maiFermo = maiFermo && fermo <= 300;
        entro = entro && durata <= 300;
        std::printf("  %-26s %6.1f ms, fermo più lungo %6.1f ms\n",
                    qPrintable(vista->sceltaPeriodo()->currentText()), durata, fermo);
    }
    vista.reset();
    std::printf("%s\n", maiFermo ? "mai fermo oltre 300 ms" : "FERMO OLTRE 300 ms");
    entro = entro && maiFermo;
    if (argc > 1) {
        f.resize(1280, 800);
        f.scegliPeriodo(FormAndamento::AnnoScolastico);
        QApplication::processEvents();
        f.grab().save(QString::fromLocal8Bit(argv[1]));
    }
    std::printf("%s\n", entro ? "ogni periodo entro 300 ms" : "OLTRE 300 ms");
    return entro ? 0 : 1;
}

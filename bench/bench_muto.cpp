// The program against a school's server that takes the connection and never answers (a server
// hung, or a network that swallows what it is sent), as a pupil and a teacher meet it: from
// "Avvio" to "Chi lavora oggi?", a pupil chosen, a turn's end on the screen's thread, the
// teacher's "Alunni" opened, another pupil chosen, and the program left. The same again with
// the server off (the connection refused at once). The PC has the server's pupils in its copy,
// as after any day the server answered.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_muto
//
// Needs no PostgreSQL server: a listener of its own never sends a byte.

#include "app/formchilavora.h"
#include "app/formmenu.h"
#include "app/navigatore.h"
#include "archivio/archivio.h"
#include "archivio/scuola.h"
#include "core/statoapplicazione.h"
#include "frame/suoni.h"
#include "input/lettore.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class Muto : public RiproduttoreSuoni
{
  public:
    void riproduci(const QString &) override {}
};

class Silenzioso : public Lettore
{
  public:
    void leggi(const QString &) override {}
};

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

// One run of the program's screens against the service `servizio`; prints its figures.
void giro(const char *come, const QString &servizio)
{
    QTemporaryDir cartella;
    ImpostazioniScuola scuola;
    scuola.servizio = servizio;
    QString motivo;
    scuola.salva(cartella.path(), &motivo);
    {
        // The pupils as the server last gave them, in the PC's copy.
        QList<Alunno> alunni;
        for (const char *nome : {"Ada", "Bea"}) {
            Alunno a;
            a.chiave = QUuid::createUuid();
            a.nome = QString::fromLatin1(nome);
            alunni << a;
        }
        Archivio(cartella.path(), QString()).copiaAlunniDelServer(servizio, alunni);
    }
    StatoApplicazione stato(cartella.filePath(QStringLiteral("prog")), cartella.path() + u'/');
    stato.impostazioni.SuoniAttivi = false;
    Muto muto;
    Silenzioso silenzioso;
    auto nav = std::make_unique<Navigatore>(stato, &muto, &silenzioso);

    QElapsedTimer t;
    t.start();
    QWidget *avvio = nav->mostraAvvio();
    auto *chi = qobject_cast<FormChiLavora *>(nav->mostraChiLavora(avvio));
    const double chiLavora = ms(t);
    if (!chi) {
        std::printf("%s: \"Chi lavora oggi?\" non mostrato\n", come);
        return;
    }
    t.start();
    chi->scegli(0);
    const double primaScelta = ms(t);
    auto *menu = qobject_cast<FormMenu *>(nav->schermoCorrente());

    std::vector<double> turni;
    Archivio &archivio = nav->archivio();
    VisitaEsercizio v;
    v.alunno = stato.alunno;
    v.esercizio = QStringLiteral("Componi soggetto/predicato");
    v.inizio = QDateTime::currentMSecsSinceEpoch();
    const QUuid visita = archivio.iniziaVisita(v);
    for (int i = 0; i < 50; ++i) {
        TurnoSvolto turno;
        turno.frase = QStringLiteral("Il cane abbaia %1").arg(i);
        turno.giusto = true;
        turno.tempo = 3000;
        turno.quando = QDateTime::currentMSecsSinceEpoch();
        t.start();
        archivio.registraTurno(visita, turno);
        turni.push_back(ms(t));
        QCoreApplication::processEvents();
    }
    archivio.chiudiVisita(visita, QDateTime::currentMSecsSinceEpoch());

    t.start();
    QWidget *alunni = nav->mostraAlunni(menu);
    const double aperturaAlunni = ms(t);
    t.start();
    chi = qobject_cast<FormChiLavora *>(nav->mostraChiLavora(alunni));
    if (chi)
        chi->scegli(1);
    const double cambio = ms(t);
    menu = qobject_cast<FormMenu *>(nav->schermoCorrente());

    t.start();
    if (menu)
        Q_EMIT menu->richiestaUscita();
    const double uscita = ms(t);
    t.start();
    nav.reset();
    const double fine = ms(t);

    std::printf("%s:\n", come);
    std::printf("  da \"Avvio\" a \"Chi lavora oggi?\": %.1f ms\n", chiLavora);
    std::printf("  un alunno scelto, fino al menù: %.1f ms\n", primaScelta);
    std::printf("  fine di un turno sul thread dello schermo: mediana %.2f ms, peggiore %.2f ms "
                "(50 turni)\n",
                mediana(turni), *std::max_element(turni.begin(), turni.end()));
    std::printf("  \"Alunni\" aperto: %.1f ms\n", aperturaAlunni);
    std::printf("  un altro alunno scelto, fino al menù: %.1f ms\n", cambio);
    std::printf("  \"Esci\" del menù, fino alle finestre chiuse: %.1f ms\n", uscita);
    std::printf("  poi la chiusura dell'archivio e del suo thread d'invio: %.1f ms\n", fine);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir servizi;
    QTcpServer muto;
    if (!muto.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "nessuna porta libera\n");
        return 1;
    }
    QFile file(QDir(servizi.path()).filePath(QStringLiteral("pg_service.conf")));
    file.open(QIODevice::WriteOnly);
    // Nothing listens on port 9 of this machine: refused at once, as a server that is off.
    file.write(QStringLiteral("[bench-muto]\nhost=127.0.0.1\nport=%1\ndbname=lessivo\nuser=lessivo\n"
                              "[bench-spento]\nhost=127.0.0.1\nport=9\ndbname=lessivo\n"
                              "user=lessivo\n")
                   .arg(muto.serverPort())
                   .toLatin1());
    file.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(file.fileName()));
    giro("server che non risponde", QStringLiteral("bench-muto"));
    giro("server spento", QStringLiteral("bench-spento"));
    return 0;
}

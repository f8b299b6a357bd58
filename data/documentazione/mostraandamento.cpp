// Shows the progress of a pupil for the guide's screenshot: a store of its own, in a temporary
// folder, filled with five weeks of plausible work of one pupil on three exercises (school days
// only, better and quicker week by week, as a pupil who scans with a switch), then the progress
// of the last month as the teacher opens it, at the top left of the screen. It stays until it is
// closed; given a file name it saves the window there as a PNG, or prints its progress sheet
// there as a PDF, and ends.
//
//   mostraandamento [LARGHEZZA ALTEZZA [FILE.png | FILE.pdf]]

#include "app/foglioandamento.h"
#include "app/formandamento.h"
#include "app/graficoandamento.h"
#include "archivio/archivio.h"
#include "exercises/registro.h"

#include <QApplication>
#include <QDateTime>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <random>

namespace {

// The day the progress is looked at, so that the picture is the same at every run.
const QDateTime kOggi(QDate(2025, 3, 14), QTime(16, 30));

const char *const kFrasi[][6] = {
    {"Il cane scodinzola", "La mamma cucina", "Marco mangia la mela", "Il sole sorge",
     "La bambina ride", "I passeri cinguettano"},
    {"Il cane abbaia al postino", "Il gatto fa le fusa", "L'asino raglia",
     "Il topo rosicchia il formaggio", "La mucca muggisce nel prato", "La pecora bela nell'ovile"},
    {"Il leone ruggisce nella savana", "Il ragno tesse la sua ragnatela",
     "La giraffa ha il collo "
     "lunghissimo",
     "Il riccio si chiude a palla", "Il cavallo nitrisce nella stalla",
     "Il pulcino pigola vicino alla chioccia"},
};

void riempi(Archivio &archivio, const QUuid &alunno)
{
    // Menu entries 0, 1 and 4: word order, compose subject/predicate, recognise the subject.
    const int voci[] = {0, 1, 4};
    std::mt19937 caso(24);
    std::uniform_real_distribution<double> uniforme(0, 1);
    const QDate primo = kOggi.date().addDays(-34);
    for (QDate giorno = primo; giorno <= kOggi.date(); giorno = giorno.addDays(1)) {
        if (giorno.dayOfWeek() > 5 || uniforme(caso) < 0.25)
            continue;
        const double avanzamento = double(primo.daysTo(giorno)) / primo.daysTo(kOggi.date());
        QDateTime ora(giorno, QTime(9, 0).addSecs(int(uniforme(caso) * 3 * 3600)));
        // One or two exercises a day, one after the other.
        const int quanti = uniforme(caso) < 0.4 ? 2 : 1;
        const int primaVoce = int(uniforme(caso) * 3);
        for (int k = 0; k < quanti; ++k) {
            const int e = (primaVoce + k) % 3;
            VisitaEsercizio v;
            v.alunno = alunno;
            v.esercizio = QString::fromUtf8(esercizioDellaVoce(voci[e])->titolo);
            v.lista = QStringLiteral("/usr/share/lessivo/testivorbel/lista.txt");
            v.modo = ModoScansioneAutomatica;
            v.inizio = ora.toMSecsSinceEpoch();
            const QUuid chiave = archivio.iniziaVisita(v);
            // Each exercise its own difficulty; all of them easier with the weeks.
            const double difficolta = 0.15 * e;
            const int turni = 6 + int(uniforme(caso) * 6);
            for (int t = 0; t < turni; ++t) {
                TurnoSvolto s;
                s.frase = QString::fromUtf8(kFrasi[e][int(uniforme(caso) * 6)]);
                const double giusto = 0.45 + 0.45 * avanzamento - difficolta + 0.1;
                s.giusto = uniforme(caso) < giusto;
                s.errati = s.giusto ? 0 : qint16(1 + int(uniforme(caso) * 3));
                s.tempo = qint64(1000 * (16 - 7 * avanzamento + 4 * difficolta +
                                         4 * (uniforme(caso) - 0.5) + 3 * s.errati));
                ora = ora.addMSecs(s.tempo + 2500);
                s.quando = ora.toMSecsSinceEpoch();
                archivio.registraTurno(chiave, s);
            }
            ora = ora.addSecs(20);
            archivio.chiudiVisita(chiave, ora.toMSecsSinceEpoch());
            ora = ora.addSecs(60);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const int larghezza = argomenti.size() > 2 ? argomenti.at(1).toInt() : 1024;
    const int altezza = argomenti.size() > 2 ? argomenti.at(2).toInt() : 768;
    const QString file = argomenti.value(3);

    QTemporaryDir cartella;
    Archivio archivio(cartella.path());
    Alunno a;
    a.nome = QStringLiteral("Giò");
    a.classe = QStringLiteral("3ª B");
    const std::optional<QUuid> id = archivio.aggiungiAlunno(a);
    if (!id) {
        std::fprintf(stderr, "archivio: %s\n", qPrintable(archivio.ultimoMotivo()));
        return 1;
    }
    a.chiave = *id;
    riempi(archivio, a.chiave);

    AmbienteAndamento ambiente;
    ambiente.stampa.adesso = [] { return kOggi; };
    FormAndamento andamento(archivio, a, nullptr, ambiente);
    andamento.setGeometry(0, 0, larghezza, altezza);
    // The sheet is printed without the window ever shown, as the teacher may well print it.
    if (file.endsWith(QStringLiteral(".pdf"))) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        const FoglioAndamento foglio(a, andamento.descrizionePeriodo(), andamento.andamento(),
                                     andamento.grafico()->primoGiorno(),
                                     andamento.grafico()->ultimoGiorno(), kOggi);
        return foglio.stampa(pdf) ? 0 : 1;
    }
    andamento.show();
    if (!file.isEmpty())
        QTimer::singleShot(1000, &andamento, [&andamento, file] {
            if (!andamento.grab().save(file))
                std::fprintf(stderr, "non salvato: %s\n", qPrintable(file));
            QApplication::quit();
        });
    return app.exec();
}

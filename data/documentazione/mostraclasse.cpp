// Shows "La classe" for the guide's screenshot: a store of its own, in a temporary folder, filled
// with two months of plausible work of a class of twelve pupils on four exercises (school days
// only, each pupil at their own level and pace, most of them better in the last month, one who has
// not worked), then the class over the last month as the teacher opens it from "Alunni", at the
// top left of the screen. It stays until it is closed; given a file name it saves the window there
// as a PNG, or prints its sheet there as a PDF, and ends.
//
//   mostraclasse [LARGHEZZA ALTEZZA [FILE.png | FILE.pdf]]

#include "app/foglioclasse.h"
#include "app/formclasse.h"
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

// The day the class is looked at, so that the picture is the same at every run.
const QDateTime kOggi(QDate(2025, 3, 14), QTime(16, 30));

const char *const kNomi[] = {"Alice", "Bianca", "Davide", "Elia",   "Gaia", "Giò",
                             "Irene", "Luca",   "Marta",  "Nicolò", "Sara", "Tommaso"};

void riempi(Archivio &archivio, const QList<Alunno> &alunni)
{
    // Menu entries 0, 1, 4 and 6.
    const int voci[] = {0, 1, 4, 6};
    std::mt19937 caso(32);
    std::uniform_real_distribution<double> uniforme(0, 1);
    const QDate primo = kOggi.date().addDays(-60);
    for (int n = 0; n < alunni.size(); ++n) {
        // Tommaso has not worked in these weeks.
        if (n == alunni.size() - 1)
            continue;
        const double livello = 0.35 + 0.5 * uniforme(caso);
        const double progresso = 0.25 * uniforme(caso) - 0.05;
        for (QDate giorno = primo; giorno <= kOggi.date(); giorno = giorno.addDays(1)) {
            if (giorno.dayOfWeek() > 5 || uniforme(caso) < 0.55)
                continue;
            const double avanzamento = double(primo.daysTo(giorno)) / primo.daysTo(kOggi.date());
            QDateTime ora(giorno, QTime(9, 0).addSecs(int(uniforme(caso) * 3 * 3600)));
            const int e = int(uniforme(caso) * 4);
            VisitaEsercizio v;
            v.alunno = alunni.at(n).chiave;
            v.esercizio = QString::fromUtf8(esercizioDellaVoce(voci[e])->titolo);
            v.lista = QStringLiteral("/usr/share/lessivo/testivorbel/lista.txt");
            v.modo = n % 4 == 0 ? ModoScansioneAutomatica : ModoMouse;
            v.inizio = ora.toMSecsSinceEpoch();
            const QUuid chiave = archivio.iniziaVisita(v);
            const int turni = 5 + int(uniforme(caso) * 8);
            for (int t = 0; t < turni; ++t) {
                TurnoSvolto s;
                s.frase = QStringLiteral("Frase %1").arg(int(uniforme(caso) * 20));
                const double giusto = livello + progresso * avanzamento - 0.08 * e;
                s.giusto = uniforme(caso) < giusto;
                s.errati = s.giusto ? 0 : qint16(1 + int(uniforme(caso) * 2));
                s.tempo = qint64(1000 * (8 + 6 * uniforme(caso) + 3 * s.errati));
                ora = ora.addMSecs(s.tempo + 2500);
                s.quando = ora.toMSecsSinceEpoch();
                archivio.registraTurno(chiave, s);
            }
            archivio.chiudiVisita(chiave, ora.addSecs(20).toMSecsSinceEpoch());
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
    QList<Alunno> alunni;
    for (const char *nome : kNomi) {
        Alunno a;
        a.nome = QString::fromUtf8(nome);
        a.classe = QStringLiteral("3ª B");
        const std::optional<QUuid> id = archivio.aggiungiAlunno(a);
        if (!id) {
            std::fprintf(stderr, "archivio: %s\n", qPrintable(archivio.ultimoMotivo()));
            return 1;
        }
        a.chiave = *id;
        alunni << a;
    }
    riempi(archivio, alunni);

    AmbienteAndamento ambiente;
    ambiente.stampa.adesso = [] { return kOggi; };
    FormClasse classe(archivio, alunni, nullptr, ambiente, QStringLiteral("3ª B"));
    classe.setGeometry(0, 0, larghezza, altezza);
    if (file.endsWith(QStringLiteral(".pdf"))) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        const FoglioClasse foglio(classe.tabella(), classe.classe(), classe.periodo(),
                                  classe.descrizionePeriodo(), kOggi);
        return foglio.stampa(pdf) ? 0 : 1;
    }
    classe.show();
    if (!file.isEmpty())
        QTimer::singleShot(1000, &classe, [&classe, file] {
            if (!classe.grab().save(file))
                std::fprintf(stderr, "non salvato: %s\n", qPrintable(file));
            QApplication::quit();
        });
    return app.exec();
}

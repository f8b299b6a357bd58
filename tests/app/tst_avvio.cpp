#include "app/avvio.h"
#include "core/cartellaimpostazioni.h"
#include "core/statoapplicazione.h"
#include "helpers/dialoghi.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_Avvio : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void primoAvvio();
    void secondaCopia();
    void bloccoRimastoDaUnCrash();
    void cartellaNonCreabile();
    void cartellaSenzaSeparatoreFinale();
    void impostazioniEsistenti();

  private:
    OpzioniAvvio opzioni(const QTemporaryDir &dir) const
    {
        OpzioniAvvio o;
        o.cartellaImpostazioni = dir.filePath(QStringLiteral("ImpostazioniProgrammiMertol/"));
        o.cartellaProgramma = dir.filePath(QStringLiteral("programma"));
        o.fileBlocco = dir.filePath(QStringLiteral("lessivo.lock"));
        o.mostraPrimoSchermo = false;
        return o;
    }
};

void tst_Avvio::primoAvvio()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QVERIFY(QFile::exists(o.cartellaImpostazioni + QLatin1String(kFileLeggimi)));
    QVERIFY(!QFile::exists(o.cartellaImpostazioni + QLatin1String(kFileImpostazioni)));
    QCOMPARE(s->stato->DomandaUscita, QStringLiteral("Vuoi tornare al menù?"));
    QCOMPARE(s->stato->impostazioni.PercorsoComponi,
             o.cartellaProgramma + QStringLiteral("/testivorbel/componi/lista.txt"));
    QVERIFY(s->stato->impostazioni.SuoniAttivi);
}

void tst_Avvio::secondaCopia()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    auto primo = AvvioProgramma(o);
    QVERIFY(primo);
    QFile::remove(o.cartellaImpostazioni + QLatin1String(kFileLeggimi));

    auto visto = rispondiAlMessaggio(QMessageBox::Ok);
    auto secondo = AvvioProgramma(o);
    QVERIFY(!secondo);
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Error"));
    QCOMPARE(visto->testo, QStringLiteral("E' già stata avviata una copia di questo programma!"));
    QCOMPARE(visto->icona, QMessageBox::Critical);
    // The refused copy touches no file.
    QVERIFY(!QFile::exists(o.cartellaImpostazioni + QLatin1String(kFileLeggimi)));

    primo.reset();
    QVERIFY(AvvioProgramma(o));
}

void tst_Avvio::bloccoRimastoDaUnCrash()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    // A lock written by a process that no longer runs.
    QFile f(o.fileBlocco);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("2147480000\nlessivo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    QVERIFY(AvvioProgramma(o));
}

void tst_Avvio::cartellaNonCreabile()
{
    QTemporaryDir dir;
    OpzioniAvvio o = opzioni(dir);
    QFile ostacolo(dir.filePath(QStringLiteral("file")));
    QVERIFY(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    o.cartellaImpostazioni = dir.filePath(QStringLiteral("file/ImpostazioniProgrammiMertol/"));
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QCOMPARE(s->stato->impostazioni.VelocitaScansione, 4);
}

void tst_Avvio::cartellaSenzaSeparatoreFinale()
{
    QTemporaryDir dir;
    OpzioniAvvio o = opzioni(dir);
    o.cartellaImpostazioni.chop(1);
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QVERIFY(QFile::exists(o.cartellaImpostazioni + u'/' + QLatin1String(kFileLeggimi)));
    QCOMPARE(s->stato->percorsoImpostazioni(),
             o.cartellaImpostazioni + QStringLiteral("/vorbel.ini"));
}

void tst_Avvio::impostazioniEsistenti()
{
    QTemporaryDir dir;
    const OpzioniAvvio o = opzioni(dir);
    QVERIFY(CreaCartellaImpostazioni(o.cartellaImpostazioni));
    Impostazioni imp;
    ImpostazioniPredefinite(imp, o.cartellaProgramma);
    imp.ModalitaInput = ModoFrecce;
    QVERIFY(SalvaImpostazioni(imp, o.cartellaImpostazioni));
    auto s = AvvioProgramma(o);
    QVERIFY(s);
    QCOMPARE(s->stato->impostazioni.ModalitaInput, ModoFrecce);
}

QTEST_MAIN(tst_Avvio)
#include "tst_avvio.moc"

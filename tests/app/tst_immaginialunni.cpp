// The pupils' pictures: the shipped set drawn and told apart, a picture kept in the pupil's
// settings (never in the guest's file), an image file scaled into the store, the choice on
// "Alunni", the picture large above the name on "Chi lavora oggi?" and read with it, and a
// picture chosen on one PC found on another through the school's server.

#include "app/formalunni.h"
#include "app/formchilavora.h"
#include "app/sceltaimmagine.h"
#include "app/voceconimmagine.h"
#include "archivio/archivio.h"
#include "archivio/scuola.h"
#include "core/impostazioniaccesso.h"
#include "core/statoapplicazione.h"
#include "helpers/alunniprova.h"
#include "helpers/archivioprova.h"
#include "helpers/dialoghi.h"
#include "helpers/lettorefinto.h"
#include "helpers/nomeletto.h"
#include "helpers/schermi.h"
#include "helpers/serverprova.h"
#include "helpers/tasti.h"
#include "input/scansione.h"
#include "platform/figure.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <QToolButton>

namespace {
// A photograph-like image of `dimensione`, in the format `formato`, at `percorso`.
bool scriviImmagine(const QString &percorso, const QSize &dimensione, const char *formato)
{
    QImage foto(dimensione, QImage::Format_RGB32);
    QPainter p(&foto);
    p.fillRect(foto.rect(), Qt::darkCyan);
    p.setBrush(Qt::yellow);
    p.drawEllipse(foto.rect().adjusted(10, 10, -10, -10));
    p.end();
    return foto.save(percorso, formato);
}

ImmagineAlunno figura(const char *chiave)
{
    ImmagineAlunno i;
    i.figura = QLatin1String(chiave);
    return i;
}
} // namespace

class tst_ImmaginiAlunni : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void figureDistinte();
    void nelleImpostazioni_data();
    void nelleImpostazioni();
    void ospiteSenzaImmagine();
    void daFile_data();
    void daFile();
    void fileNonImmagine();
    void sceltaSuAlunni();
    void chiLavoraOggi();
    void nomeInMaiuscolo();
    void suUnAltroPc();

  private:
    QUuid aggiungi(const QString &nome, const ImmagineAlunno &immagine);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StatoApplicazione> m_stato;
};

void tst_ImmaginiAlunni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_stato = std::make_unique<StatoApplicazione>(m_dir->filePath(QStringLiteral("prog")),
                                                  m_dir->path() + u'/');
}

void tst_ImmaginiAlunni::cleanup()
{
    chiudiSchermi();
    m_stato.reset();
    m_dir.reset();
}

QUuid tst_ImmaginiAlunni::aggiungi(const QString &nome, const ImmagineAlunno &immagine)
{
    Alunno a;
    a.nome = nome;
    a.accesso.Immagine = immagine;
    const std::optional<QUuid> id = Archivio(m_stato->cartellaImpostazioni).aggiungiAlunno(a);
    if (!id)
        qFatal("no pupil stored");
    return *id;
}

void tst_ImmaginiAlunni::figureDistinte()
{
    // At least thirty pictures, each with its own key and Italian name, each drawn, no two
    // alike.
    const std::vector<Figura> &figure = figureAlunni();
    QVERIFY(figure.size() >= 30);
    QSet<QString> chiavi, nomi;
    QSet<QByteArray> disegni;
    for (const Figura &f : figure) {
        chiavi << QLatin1String(f.chiave);
        nomi << QString::fromUtf8(f.nome);
        const QPixmap p = Figure::disegna(figura(f.chiave), QSize(48, 48));
        QVERIFY2(!p.isNull(), f.chiave);
        const QImage im = p.toImage().convertToFormat(QImage::Format_ARGB32);
        // Drawn, not blank.
        int pieni = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                pieni += qAlpha(im.pixel(x, y)) > 0;
        QVERIFY2(pieni > 48 * 48 / 10, f.chiave);
        disegni << QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char *>(im.constBits()), int(im.sizeInBytes())),
            QCryptographicHash::Sha1);
        QCOMPARE(figuraDi(QLatin1String(f.chiave)), &f);
    }
    QCOMPARE(chiavi.size(), int(figure.size()));
    QCOMPARE(nomi.size(), int(figure.size()));
    QCOMPARE(disegni.size(), int(figure.size()));
    QVERIFY(Figure::disegna(figura("drago"), QSize(48, 48)).isNull());
}

void tst_ImmaginiAlunni::nelleImpostazioni_data()
{
    QTest::addColumn<QByteArray>("riga");
    QTest::addColumn<QString>("figura");
    QTest::addColumn<bool>("png");
    QTest::addRow("figura") << QByteArray("Immagine=gatto") << QStringLiteral("gatto") << false;
    QTest::addRow("spazi-e-minuscole")
        << QByteArray(" immagine = stella ") << QStringLiteral("stella") << false;
    QTest::addRow("sconosciuta") << QByteArray("Immagine=drago") << QString() << false;
    QTest::addRow("vuota") << QByteArray("Immagine=") << QString() << false;
    QByteArray png;
    {
        QImage piccola(QSize(3, 2), QImage::Format_ARGB32);
        piccola.fill(Qt::red);
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        piccola.save(&b, "PNG");
    }
    QTest::addRow("png") << "Immagine=png:" + png.toBase64() << QString() << true;
    QTest::addRow("png-guasto") << QByteArray("Immagine=png:%%%%") << QString() << false;
    QTest::addRow("non-png") << "Immagine=png:" + QByteArray("GIF89a....").toBase64() << QString()
                             << false;
}

void tst_ImmaginiAlunni::nelleImpostazioni()
{
    // Read leniently from a pupil's settings; written after every other setting and read back
    // the same; what cannot be a picture is none.
    QFETCH(QByteArray, riga);
    QFETCH(QString, figura);
    QFETCH(bool, png);
    const QByteArray primi = testoImpostazioniAccesso(ImpostazioniAccesso{});
    const ImpostazioniAccesso acc = leggiImpostazioniAccesso(primi + riga + "\r\n");
    QCOMPARE(acc.Immagine.figura, figura);
    QCOMPARE(!acc.Immagine.png.isEmpty(), png);
    const QByteArray scritto = testoImpostazioniAccesso(acc);
    QCOMPARE(scritto == primi, acc.Immagine.vuota());
    if (!acc.Immagine.vuota())
        QVERIFY(scritto.endsWith("\r\n") && scritto.contains("\r\nImmagine="));
    QVERIFY(leggiImpostazioniAccesso(scritto) == acc);
    if (png)
        QVERIFY(!Figure::disegna(acc.Immagine, QSize(20, 20)).isNull());
}

void tst_ImmaginiAlunni::ospiteSenzaImmagine()
{
    // A pupil added while another works starts with the settings in use, never with the picture
    // of the pupil at work; the guest's file is never given one.
    const QUuid luca = aggiungi(QStringLiteral("Luca"), figura("gatto"));
    const Alunno lucaLetto =
        Archivio(m_stato->cartellaImpostazioni).alunni().value_or(QList<Alunno>{}).value(0);
    m_stato->usaAlunno(luca, lucaLetto.nome, lucaLetto.impostazioni, lucaLetto.accesso);
    QCOMPARE(m_stato->accesso.Immagine, figura("gatto"));
    const std::unique_ptr<FormAlunni> schermo(nuoviAlunni(*m_stato));
    FormAlunni &f = *schermo;
    f.campoNome()->setText(QStringLiteral("Anna"));
    f.aggiungi();
    const QList<Alunno> alunni = f.archivio().alunni().value_or(QList<Alunno>{});
    QCOMPARE(alunni.size(), 2);
    for (const Alunno &a : alunni)
        QCOMPARE(a.accesso.Immagine.vuota(), a.nome == QStringLiteral("Anna"));
    QVERIFY(m_stato->accessoOspite().Immagine.vuota());
}

void tst_ImmaginiAlunni::daFile_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<QByteArray>("formato");
    QTest::addColumn<QSize>("attesa");
    QTest::addRow("foto-larga-jpeg") << QSize(1600, 800) << QByteArray("JPG") << QSize(160, 80);
    QTest::addRow("alta-png") << QSize(300, 600) << QByteArray("PNG") << QSize(80, 160);
    QTest::addRow("piccola-bmp") << QSize(40, 30) << QByteArray("BMP") << QSize(40, 30);
}

void tst_ImmaginiAlunni::daFile()
{
    // The file is read, scaled to fit 160 pixels and kept as PNG bytes: the path is not kept,
    // and the file may go.
    QFETCH(QSize, dimensione);
    QFETCH(QByteArray, formato);
    QFETCH(QSize, attesa);
    const QString percorso =
        m_dir->filePath(QStringLiteral("foto.") + QString::fromLatin1(formato));
    QVERIFY(scriviImmagine(percorso, dimensione, formato.constData()));
    const std::optional<ImmagineAlunno> letta = Figure::daFile(percorso);
    QVERIFY(letta);
    QVERIFY(letta->figura.isEmpty());
    QVERIFY(letta->png.startsWith("\x89PNG"));
    QVERIFY(!letta->testo().contains(percorso));
    QFile::remove(percorso);
    const QImage im = QImage::fromData(letta->png, "PNG");
    QCOMPARE(im.size(), attesa);
    QCOMPARE(ImmagineAlunno::daTesto(letta->testo()), *letta);
}

void tst_ImmaginiAlunni::fileNonImmagine()
{
    // A file that is not an image is refused on the dialog's note line; the pupil keeps theirs.
    const QString percorso = m_dir->filePath(QStringLiteral("lista.png"));
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Il gatto,dorme\r\n");
    f.close();
    QVERIFY(!Figure::daFile(percorso));
    QVERIFY(!Figure::daFile(m_dir->filePath(QStringLiteral("mancante.png"))));
    SceltaImmagine d(QStringLiteral("Luca"), figura("cane"), nullptr);
    QVERIFY(!d.usaFile(percorso));
    QVERIFY(!d.nota()->isHidden());
    QVERIFY(d.nota()->text().contains(QStringLiteral("non è un'immagine")));
    QCOMPARE(d.scelta(), figura("cane"));
}

void tst_ImmaginiAlunni::sceltaSuAlunni()
{
    // On "Alunni" the teacher picks the cat for Luca: stored, shown on its button, the cat
    // pressed when the dialog opens again; "Nessuna immagine" takes it away.
    aggiungi(QStringLiteral("Luca"), {});
    const std::unique_ptr<FormAlunni> schermo(nuoviAlunni(*m_stato));
    FormAlunni &f = *schermo;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.elenco()->setCurrentRow(-1);
    QVERIFY(!f.pulsanteImmagine()->isEnabled());
    f.elenco()->setCurrentRow(0);
    QVERIFY(f.pulsanteImmagine()->isEnabled());
    QVERIFY(f.pulsanteImmagine()->icon().isNull());
    bool premuta = false;
    quandoAppareDialogo([&premuta](QWidget *w) {
        auto *d = qobject_cast<SceltaImmagine *>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Immagine di Luca"));
        QVERIFY(d->figure() >= 30);
        for (int i = 0; i < d->figure(); ++i)
            premuta = premuta || d->figura(i)->isChecked();
        QToolButton *gatto = d->findChild<QToolButton *>(QStringLiteral("figura_gatto"));
        QVERIFY(gatto);
        QCOMPARE(nomeLetto(gatto), QStringLiteral("gatto"));
        gatto->click();
    });
    f.pulsanteImmagine()->click();
    QVERIFY(!premuta);
    QCOMPARE(f.archivio().alunni()->first().accesso.Immagine, figura("gatto"));
    QVERIFY(!f.pulsanteImmagine()->icon().isNull());
    QCOMPARE(f.pulsanteImmagine()->accessibleDescription(), QStringLiteral("Immagine: gatto"));

    quandoAppareDialogo([](QWidget *w) {
        auto *d = qobject_cast<SceltaImmagine *>(w);
        QVERIFY(d);
        QVERIFY(d->findChild<QToolButton *>(QStringLiteral("figura_gatto"))->isChecked());
        d->pulsanteNessuna()->click();
    });
    f.pulsanteImmagine()->click();
    QVERIFY(f.archivio().alunni()->first().accesso.Immagine.vuota());
    QVERIFY(f.pulsanteImmagine()->icon().isNull());
    QCOMPARE(f.pulsanteImmagine()->accessibleDescription(), QString());
}

void tst_ImmaginiAlunni::chiLavoraOggi()
{
    // The picture large above the name, the two apart; read with the name in the keyboard
    // modes; a pupil without one shows the name alone, as does the guest.
    m_stato->impostazioni.ModalitaInput = ModoScansioneManuale;
    m_stato->accesso.LetturaAdAltaVoce = true;
    aggiungi(QStringLiteral("Luca"), figura("gatto"));
    aggiungi(QStringLiteral("Anna"), {});
    LettoreFinto lettore;
    FormChiLavora f(*m_stato, Archivio(m_stato->cartellaImpostazioni).alunni().value_or(QList<Alunno>{}), &lettore);
    f.resize(1024, 768);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // In alphabetical order.
    auto *anna = qobject_cast<VoceConImmagine *>(f.voce(0));
    auto *luca = qobject_cast<VoceConImmagine *>(f.voce(1));
    QVERIFY(luca && anna);
    const QRect figura = luca->rettangoloImmagine();
    QVERIFY(figura.width() >= 100);
    QVERIFY(luca->rect().contains(figura));
    const int testoSopra =
        luca->contentsRect().bottom() - luca->margin() - luca->fontMetrics().height();
    QVERIFY(figura.bottom() < testoSopra);
    QVERIFY(luca->alignment() & Qt::AlignBottom);
    QVERIFY(anna->rettangoloImmagine().isEmpty());
    QCOMPARE(anna->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(nomeLetto(luca), QStringLiteral("Luca, gatto"));
    QCOMPARE(nomeLetto(anna), QStringLiteral("Anna"));
    QCOMPARE(nomeLetto(f.voce(f.voceOspite())), QStringLiteral("Ospite"));
    // The picture is drawn there: the pixels inside differ from the card's white.
    const QImage schermo = luca->grab().toImage();
    const QColor centro = schermo.pixelColor(figura.center() * luca->devicePixelRatioF());
    QVERIFY(centro != QColor(Qt::white));

    Pupillo p{f.scansione(), ModoScansioneManuale};
    p.successivo();
    p.successivo();
    QCOMPARE(lettore.letti, (QStringList{QStringLiteral("Anna"), QStringLiteral("Luca, gatto"),
                                         QStringLiteral("Ospite")}));
}

void tst_ImmaginiAlunni::nomeInMaiuscolo()
{
    // A pupil who reads capitals sees their name so; the voice and a screen reader the name.
    Alunno a;
    a.nome = QStringLiteral("Niccolò");
    a.accesso.Lettura.StampatoMaiuscolo = true;
    a.accesso.Immagine = figura("stella");
    QVERIFY(Archivio(m_stato->cartellaImpostazioni).aggiungiAlunno(a));
    FormChiLavora f(*m_stato, Archivio(m_stato->cartellaImpostazioni).alunni().value_or(QList<Alunno>{}));
    QCOMPARE(f.voce(0)->text(), QString::fromUtf8("NICCOLÒ"));
    QCOMPARE(nomeLetto(f.voce(0)), QString::fromUtf8("Niccolò, stella"));
    QCOMPARE(f.voce(f.voceOspite())->text(), QStringLiteral("Ospite"));
}

void tst_ImmaginiAlunni::suUnAltroPc()
{
    // Chosen from a file on one PC of the lab, the picture is on the school's server with the
    // pupil, and another PC shows it.
    if (!ServerProva::disponibile())
        QSKIP("no PostgreSQL server for the tests");
    QTemporaryDir servizi;
    const QString servizio = ServerProva::nuovoServizio(servizi.path());
    QVERIFY(!servizio.isEmpty());
    QTemporaryDir altro;
    for (const QString &cartella : {m_dir->path(), altro.path()}) {
        ImpostazioniScuola s;
        s.servizio = servizio;
        QString motivo;
        QVERIFY2(s.salva(cartella, &motivo), qPrintable(motivo));
    }
    aggiungi(QStringLiteral("Marta"), {});
    const QString foto = m_dir->filePath(QStringLiteral("marta.png"));
    QVERIFY(scriviImmagine(foto, QSize(640, 480), "PNG"));
    ImmagineAlunno scelta;
    {
        const std::unique_ptr<FormAlunni> schermo(nuoviAlunni(*m_stato));
        FormAlunni &f = *schermo;
        QVERIFY(f.archivio().suServer());
        f.elenco()->setCurrentRow(0);
        SceltaImmagine d(QStringLiteral("Marta"), {}, &f);
        QVERIFY(d.usaFile(foto));
        scelta = d.scelta();
        QVERIFY(f.impostaImmagine(scelta));
        // Done by the store's thread on the server, which answers later.
        QTRY_VERIFY_WITH_TIMEOUT(!f.inAttesa(), 30000);
    }
    QFile::remove(foto);
    StatoApplicazione altroPc(altro.filePath(QStringLiteral("prog")), altro.path() + u'/');
    Archivio archivio(altroPc.cartellaImpostazioni);
    QVERIFY(archivio.suServer());
    const QList<Alunno> alunni = alunniLetti(archivio).value_or(QList<Alunno>{});
    QCOMPARE(alunni.size(), 1);
    QCOMPARE(alunni.first().accesso.Immagine, scelta);
    FormChiLavora f(altroPc, alunni);
    f.resize(1024, 768);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *voce = qobject_cast<VoceConImmagine *>(f.voce(0));
    QVERIFY(voce && !voce->rettangoloImmagine().isEmpty());
    QCOMPARE(nomeLetto(voce), QStringLiteral("Marta"));
    ServerProva::ripristinaServizi();
}

QTEST_MAIN(tst_ImmaginiAlunni)
#include "tst_immaginialunni.moc"

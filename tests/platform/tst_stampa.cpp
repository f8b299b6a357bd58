/*
 * Checks how a plain-text report is laid out on pages and how it ends up in a PDF when there is no
 * default printer. Page counts are read from the bytes of the finished PDF, while the place and
 * order of the text come from a paint engine that records text items. The dialog tests arm a
 * callback before they call StampaReport, since that call returns after its dialogs have been
 * answered. A callback that expects a second dialog arms the next one before it clicks.
 */
#include "helpers/dialoghi.h"
#include "platform/stampa.h"

#include <QDir>
#include <QFileDialog>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {
// Counts the page objects in the raw bytes. The lookahead leaves out "/Type /Pages", the node that
// groups the pages, which would otherwise add to the count. Latin-1 turns each byte into one
// character, so binary streams do no harm. A file that can't be opened gives -1, which no expected
// page count equals.
int pagineNelPdf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(f.readAll()).count(pagina));
}

// The title ends with a line break and each row starts with one, so a blank line separates them
// and nothing follows the last row: report(3) is five lines, namely title, blank and three rows.
QString report(int righe)
{
    QString t = QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n");
    for (int i = 1; i <= righe; ++i)
        t += QStringLiteral("\r\nriga %1 del report").arg(i);
    return t;
}

QFont carattere(double punti = 12)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    return f;
}

// One piece of text as the paint engine received it, in device pixels.
struct TestoDisegnato {
    // Counted from 0, so it can index a list of pages directly.
    int pagina = 0;
    QString testo;
    QRectF rettangolo;
    bool ritagliato = false;
    // Means something only while ritagliato is true.
    QRectF ritaglio;
};

// A paint engine that draws nothing and writes down every text item it is given, with the page,
// where it lands on the device and the clip in force. Unlike a look at the finished PDF it also
// sees what a clip would hide.
class MotoreRegistratore : public QPaintEngine
{
  public:
    // Claiming all features makes QPainter pass transforms and clips on as state instead of
    // emulating them before the engine sees the drawing.
    MotoreRegistratore() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // QPainter reports just what has changed, marked by the dirty flags, and drawTextItem isn't
    // told the transform or the clip. The last values are therefore kept in members for the text
    // items that follow.
    void updateState(const QPaintEngineState &stato) override
    {
        // The transform is taken first because one update can carry both a transform and a clip,
        // and the clip branches map through m_trasformazione.
        const QPaintEngine::DirtyFlags f = stato.state();
        if (f & DirtyTransform)
            m_trasformazione = stato.transform();
        if (f & DirtyClipEnabled)
            m_ritagliato = stato.isClipEnabled();
        // A clip is given in the coordinates in force when it is set.
        if (f & DirtyClipRegion) {
            // A clip operation of NoClip switches clipping off even though it arrives with the
            // region flag. What is kept is the bounding box, which equals the clip as long as that
            // is an upright rectangle.
            m_ritagliato = stato.clipOperation() != Qt::NoClip;
            m_ritaglio = m_trasformazione.map(stato.clipRegion()).boundingRect();
        }
        if (f & DirtyClipPath) {
            m_ritagliato = stato.clipOperation() != Qt::NoClip;
            m_ritaglio = m_trasformazione.map(stato.clipPath()).boundingRect();
        }
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        TestoDisegnato t;
        t.pagina = m_pagina;
        t.testo = item.text();
        // The point p lies on the baseline, so the box starts one ascent above it. With the
        // baseline at 50, an ascent of 10 and a descent of 3, it runs from 40 to 53 before the
        // transform takes it to device pixels.
        t.rettangolo = m_trasformazione.mapRect(
            QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        t.ritagliato = m_ritagliato;
        t.ritaglio = m_ritaglio;
        m_testi.append(t);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {}

    // Called by the page callback of the test. Text drawn afterwards carries the new number.
    void voltaPagina() { ++m_pagina; }
    // The index starts at 0, so a drawing that never turns the page still counts as one page.
    int pagine() const { return m_pagina + 1; }
    const QList<TestoDisegnato> &testi() const { return m_testi; }

  private:
    QTransform m_trasformazione;
    bool m_ritagliato = false;
    QRectF m_ritaglio;
    int m_pagina = 0;
    QList<TestoDisegnato> m_testi;
};

// A device with the size and resolution of a printer, whose drawing goes to the recorder.
class FoglioRegistratore : public QPaintDevice
{
  public:
    explicit FoglioRegistratore(const QPrinter &modello) : m_modello(modello) {}
    QPaintEngine *paintEngine() const override { return &m_motore; }
    MotoreRegistratore &motore() { return m_motore; }

  protected:
    // QPainter and the font code ask the device for its size and resolution here. Passing on the
    // printer's answers makes fonts given in points come out as large as on the printer: 12 points
    // at 1200 dpi are 200 pixels. With another resolution the lines would wrap elsewhere and the
    // two page lists could not be compared.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_modello.width();
        case PdmHeight:
            return m_modello.height();
        case PdmWidthMM:
            return m_modello.widthMM();
        case PdmHeightMM:
            return m_modello.heightMM();
        case PdmNumColors:
            return m_modello.colorCount();
        case PdmDepth:
            return m_modello.depth();
        case PdmDpiX:
            return m_modello.logicalDpiX();
        case PdmDpiY:
            return m_modello.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_modello.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_modello.physicalDpiY();
        case PdmDevicePixelRatio:
            return int(m_modello.devicePixelRatio());
        default:
            return QPaintDevice::metric(m);
        }
    }

  private:
    // A reference, not a copy: the printer must outlive this sheet, and its metrics are read at
    // the moment they are asked for.
    const QPrinter &m_modello;
    // Mutable because paintEngine() is const in QPaintDevice and yet has to return a pointer the
    // painter can draw through.
    mutable MotoreRegistratore m_motore;
};

// Points the home folder (and the user folders' settings under it) at a folder of the test while
// it lives, so that the documents folder is the test's to make or leave out.
class CasaFinta
{
  public:
    // The initialisers read the old values before the body overwrites them.
    explicit CasaFinta(const QString &casa)
        : m_casa(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")),
          m_haConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(casa));
        // On Linux the user-dirs.dirs file in the configuration folder can name a documents folder
        // anywhere. Moving HOME alone would leave the machine's own file in force if
        // XDG_CONFIG_HOME was set.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa + QStringLiteral("/.config")));
    }
    ~CasaFinta()
    {
        qputenv("HOME", m_casa);
        if (m_haConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

  private:
    QByteArray m_casa;
    QByteArray m_config;
    // qgetenv returns an empty array both for an empty variable and for a missing one. This flag
    // tells them apart, so that the destructor can remove a variable that wasn't there.
    bool m_haConfig;
};

// A fixed moment keeps the expected file names constant. Its 42 seconds don't show in them: the
// time part is "10-15".
const QDateTime capodanno(QDate(2026, 12, 31), QTime(10, 15, 42));

// A long report as the recognition exercises write it: sentences with error markers among them.
QString reportConErrori(int errori, bool righeLunghe)
{
    QString t = QStringLiteral("      RICONOSCI IL SOGGETTO \r\n");
    for (int i = 1; i <= errori; ++i) {
        t += QStringLiteral("\r\nLa mamma di Sofia stira le camicie del papà %1").arg(i);
        // Each fifth sentence is made too long for one line. With 203 errors those are numbers 5
        // to 200, 40 in all, spread over the pages so that wrapping also happens near page breaks.
        if (righeLunghe && i % 5 == 0)
            t += QStringLiteral(" e poi le piega con cura una per una, senza fretta, prima di "
                                "metterle nell'armadio della camera da letto grande");
        t += QStringLiteral("\r\n    *** Errore ");
    }
    return t;
}
} // namespace

class tst_Stampa : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls cleanup after each data row as well, so this also runs when a row has failed
    // half-way with a dialog callback still armed.
    void cleanup() { annullaRisposte(); }
    void margini();
    void unaPagina();
    void piuPagine_data();
    void piuPagine();
    void ogniRigaUnaVolta_data();
    void ogniRigaUnaVolta();
    void nomePdf_data();
    void nomePdf();
    void cartellaPdf_data();
    void cartellaPdf();
    void dialogoPdf();
    void senzaStampanteNo();
    void senzaStampanteSalvaPdf();
    void pdfDiceDove_data();
    void pdfDiceDove();

  private:
    // One folder for the whole run, deleted with the test object. Rows of the same test write to
    // the same name: the 400-row report replaces the molte.pdf of the 120-row one.
    QTemporaryDir m_dir;
};

void tst_Stampa::margini()
{
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(m_dir.filePath(QStringLiteral("m.pdf")));
    p.setPageSize(QPageSize(QPageSize::A4));
    // In full-page mode the printer's coordinates start at the corner of the paper, so the
    // rectangle can be compared with paperRect.
    p.setFullPage(true);
    const QRectF r = rettangoloTesto(p, 1440, 1440, 1440, 1440);
    const double dpi = p.resolution();
    const QRectF carta = p.paperRect(QPrinter::DevicePixel);
    // One inch from every edge of the paper.
    QCOMPARE(r.left(), dpi);
    QCOMPARE(r.top(), dpi);
    QCOMPARE(carta.width() - r.right(), dpi);
    QCOMPARE(carta.height() - r.bottom(), dpi);
    // Four different margins show which argument is the left one: 720 is half an inch and gives
    // dpi / 2, while 2880, 0 and 1440 would give two inches, nothing and one inch.
    QCOMPARE(rettangoloTesto(p, 720, 2880, 0, 1440).left(), dpi / 2);
}

void tst_Stampa::unaPagina()
{
    const QString file = m_dir.filePath(QStringLiteral("uno.pdf"));
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    QList<QStringList> pagine;
    QVERIFY(stampaTesto(p, QStringLiteral("      COMPONI SOGGETTO E PREDICATO \r\n"), carattere(),
                        1440, 1440, 1440, 1440, &pagine));
    QCOMPARE(pagine.size(), 1);
    // The spaces at both ends of the title are kept, while the line break is not part of the line.
    QCOMPARE(pagine.at(0).first(), QStringLiteral("      COMPONI SOGGETTO E PREDICATO "));
    QCOMPARE(pagineNelPdf(file), 1);
}

void tst_Stampa::piuPagine_data()
{
    QTest::addColumn<int>("righe");
    QTest::addRow("120") << 120;
    QTest::addRow("400") << 400;
}

void tst_Stampa::piuPagine()
{
    QFETCH(int, righe);
    const QString file = m_dir.filePath(QStringLiteral("molte.pdf"));
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    QList<QStringList> pagine;
    const QString testo = report(righe);
    QVERIFY(stampaTesto(p, testo, carattere(), 1440, 1440, 1440, 1440, &pagine));
    QVERIFY(pagine.size() > 1);
    // Two separate counts must agree: the pages stampaTesto says it laid out and the page objects
    // written to the file.
    QCOMPARE(pagineNelPdf(file), int(pagine.size()));
    // Every line once, in order, across the page breaks.
    QStringList tutte;
    for (const QStringList &pg : pagine) {
        QVERIFY(!pg.isEmpty());
        tutte += pg;
    }
    // None of these rows is long enough to wrap, so the printed lines can be compared one to one
    // with the lines of the text, the blank second one included.
    QString atteso = testo;
    atteso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(tutte, atteso.split(u'\n'));
}

void tst_Stampa::ogniRigaUnaVolta_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("carta");
    QTest::addColumn<double>("punti");
    QTest::addColumn<bool>("righeLunghe");
    QTest::addRow("A4 12") << QPageSize::A4 << 12.0 << false;
    QTest::addRow("A4 12 a capo") << QPageSize::A4 << 12.0 << true;
    QTest::addRow("Letter 14.25") << QPageSize::Letter << 14.25 << false;
    QTest::addRow("A4 9.75 a capo") << QPageSize::A4 << 9.75 << true;
}

// Lays the same report out twice: through stampaTesto into a PDF, then through disegnaTesto onto a
// recorder with that printer's metrics. The first gives the real page count, the second the
// position of each piece of text. Since both report their lines page by page, equal lists tie the
// recording to the PDF.
void tst_Stampa::ogniRigaUnaVolta()
{
    QFETCH(QPageSize::PageSizeId, carta);
    QFETCH(double, punti);
    QFETCH(bool, righeLunghe);
    const int errori = 203;
    const QString testo = reportConErrori(errori, righeLunghe);
    const QString file = m_dir.filePath(QStringLiteral("errori.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setPageSize(QPageSize(carta));
    QList<QStringList> pagine;
    QVERIFY(stampaTesto(pdf, testo, carattere(punti), 1440, 1440, 1440, 1440, &pagine));
    QVERIFY(pagine.size() > 2);
    QCOMPARE(pagineNelPdf(file), int(pagine.size()));

    // The same printer's pages, drawn through the recorder.
    const QRectF area = rettangoloTesto(pdf, 1440, 1440, 1440, 1440);
    // One inch is taken off each side of the printer's width and height in device pixels. At 1200
    // dpi the area starts at 1200,1200.
    QCOMPARE(area,
             QRectF(QPointF(pdf.resolution(), pdf.resolution()),
                    QPointF(pdf.width() - pdf.resolution(), pdf.height() - pdf.resolution())));
    FoglioRegistratore foglio(pdf);
    QPainter painter(&foglio);
    QList<QStringList> pagineRegistrate;
    // The callback stands where a printer would start a new page. It just advances the recorder's
    // page number and returns true to report success.
    QVERIFY(disegnaTesto(
        painter,
        [&foglio] {
            foglio.motore().voltaPagina();
            return true;
        },
        testo, carattere(punti), area, &pagineRegistrate));
    painter.end();
    QCOMPARE(pagineRegistrate, pagine);
    int righe = 0;
    for (const QStringList &pg : pagine)
        righe += int(pg.size());
    // The long sentences wrap; each piece is a line of its own.
    QCOMPARE(righe > int(testo.count(QStringLiteral("\r\n"))) + 1, righeLunghe);
    QCOMPARE(foglio.motore().pagine(), int(pagine.size()));

    int righeErrore = 0;
    QString disegnato;
    // One counter for each page. Indexing it by t.pagina stays in range because the recorder's
    // page count has just been compared with this size.
    QList<int> righePerPagina(pagine.size(), 0);
    for (const TestoDisegnato &t : foglio.motore().testi()) {
        // Inside the margins of its page, with nothing left for a clip to hide.
        QVERIFY2(area.contains(t.rettangolo),
                 qPrintable(QStringLiteral("pagina %1, \"%2\" in %3,%4 %5x%6")
                                .arg(t.pagina + 1)
                                .arg(t.testo)
                                .arg(t.rettangolo.x())
                                .arg(t.rettangolo.y())
                                .arg(t.rettangolo.width())
                                .arg(t.rettangolo.height())));
        if (t.ritagliato)
            QVERIFY(t.ritaglio.contains(t.rettangolo));
        // Counted inside single text items: a marker split between two items would be missed here
        // and make the total fall short of 203.
        righeErrore += int(t.testo.count(QStringLiteral("*** Errore")));
        disegnato += t.testo;
        ++righePerPagina[t.pagina];
    }
    QCOMPARE(righeErrore, errori);
    // Every character of the report drawn once, in order.
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    QString atteso = testo;
    // White space is taken out of both sides because line breaks are never drawn as text and a
    // wrapped line may lose the space at its break. What remains must match in order, so a line
    // lost or repeated at a page break shows up.
    QCOMPARE(disegnato.remove(spazi), atteso.remove(spazi));
    // A page without text would mean a page turn too many.
    for (int n : righePerPagina)
        QVERIFY(n > 0);
}

// The rows fix the naming rule: the first line of the text, with characters unfit for a file name
// turned into spaces, runs of spaces reduced to one and the ends trimmed, stands between "Report"
// and the date.
void tst_Stampa::nomePdf_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("nome");
    QTest::addRow("componi") << report(3)
                             << "Report COMPONI SOGGETTO E PREDICATO 2026-12-31 10-15.pdf";
    QTest::addRow("solo titolo") << "      COMPONI PREDICATO E SOGGETTO  \r\n"
                                 << "Report COMPONI PREDICATO E SOGGETTO 2026-12-31 10-15.pdf";
    // Each " / " becomes one space, not three.
    QTest::addRow("barre") << "      COMPONI SOGGETTO / PREDICATO / ESPANSIONE \r\n\r\nIo"
                           << "Report COMPONI SOGGETTO PREDICATO ESPANSIONE 2026-12-31 10-15.pdf";
    // A bare line feed ends the title just as a carriage return and line feed do.
    QTest::addRow("domanda") << "      A QUALE DOMANDA RISPONDE L'ESPANSIONE? \nIl gatto"
                             << "Report A QUALE DOMANDA RISPONDE L'ESPANSIONE 2026-12-31 10-15.pdf";
    // Tab and the control character U+0001 are replaced like the punctuation, so each of the ten
    // separators leaves a single space.
    QTest::addRow("vietati") << "  a<b>c:d\"e\\f|g?h*i\tl\u0001m  "
                             << "Report a b c d e f g h i l m 2026-12-31 10-15.pdf";
    QTest::addRow("accenti") << "      PERCHÉ? COSÌ È PIÙ BELLO "
                             << "Report PERCHÉ COSÌ È PIÙ BELLO 2026-12-31 10-15.pdf";
    QTest::addRow("vuoto") << ""
                           << "Report 2026-12-31 10-15.pdf";
    // Asterisks alone leave nothing of the title, so the name is the same as for an empty text,
    // with one space before the date.
    QTest::addRow("solo segni") << "  ***  \r\nriga"
                                << "Report 2026-12-31 10-15.pdf";
}

void tst_Stampa::nomePdf()
{
    QFETCH(QString, testo);
    QFETCH(QString, nome);
    QCOMPARE(nomeReportPdf(testo, capodanno), nome);
}

void tst_Stampa::cartellaPdf_data()
{
    QTest::addColumn<bool>("documenti");
    QTest::addRow("documenti") << true;
    QTest::addRow("senza documenti") << false;
}

void tst_Stampa::cartellaPdf()
{
    QFETCH(bool, documenti);
    // With a default printer StampaReport may not ask the PDF question that the callback below
    // answers, so the test doesn't run there.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QTemporaryDir casa;
    // Declared after casa and so destroyed before it: the environment is restored while the
    // temporary folder still exists.
    CasaFinta finta(casa.path());
    if (documenti)
        QVERIFY(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
    // Without a Documents folder the home folder itself is expected.
    const QString attesa =
        documenti ? casa.filePath(QStringLiteral("Documents")) : QDir(casa.path()).path();
    QCOMPARE(cartellaReportPdf(), attesa);

    QTextEdit box;
    box.setPlainText(report(3));
    QString cartella, nome;
    int chiesto = 0;
    AmbienteStampa ambiente;
    ambiente.adesso = [] { return capodanno; };
    // Replaces the save dialog, notes the folder and name it was offered, and returns an empty
    // path as a cancelled dialog would. StampaReport must then return false and write nothing.
    ambiente.scegliFile = [&](QWidget *, const QString &c, const QString &n) {
        ++chiesto;
        cartella = c;
        nome = n;
        return QString();
    };
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    quandoAppareDialogo([&icona](QWidget *w) {
        auto *domanda = qobject_cast<QMessageBox *>(w);
        // Whatever comes after the question, a dialog other than the stand-in included, closes.
        quandoAppareDialogo([](QWidget *d) { d->close(); }, 100);
        if (!domanda) {
            w->close();
            return;
        }
        icona = domanda->icon();
        // The click comes last because it lets StampaReport go on to whatever follows the
        // question.
        domanda->button(QMessageBox::Yes)->click();
    });
    QVERIFY(!StampaReport(&box, 1440, 1440, 1440, 1440, ambiente));
    QCOMPARE(icona, QMessageBox::Question);
    QCOMPARE(chiesto, 1);
    QCOMPARE(cartella, attesa);
    QCOMPARE(nome, QStringLiteral("Report COMPONI SOGGETTO E PREDICATO 2026-12-31 10-15.pdf"));
    QVERIFY(QDir(attesa).entryList(QDir::Files).isEmpty());
}

// Here scegliFile is left as AmbienteStampa sets it, so the save dialog itself opens and is
// checked for the folder and name it proposes.
void tst_Stampa::dialogoPdf()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QTemporaryDir casa;
    CasaFinta finta(casa.path());
    QVERIFY(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
    QTextEdit box;
    box.setPlainText(report(3));
    bool dialogo = false;
    QString cartella, nome;
    quandoAppareDialogo([&](QWidget *w) {
        auto *domanda = qobject_cast<QMessageBox *>(w);
        if (!domanda) {
            // A dialog that isn't the question is closed so that StampaReport can return and the
            // test fails instead of waiting for an answer.
            w->close();
            return;
        }
        quandoAppareDialogo([&](QWidget *d) {
            if (auto *fd = qobject_cast<QFileDialog *>(d)) {
                dialogo = true;
                cartella = fd->directory().absolutePath();
                // "fileNameEdit" is the object name of the name field in Qt's own file dialog. If
                // it isn't found, nome stays empty and the last comparison fails.
                if (auto *campo = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    nome = campo->text();
                fd->reject();
            } else {
                d->close();
            }
        });
        domanda->button(QMessageBox::Yes)->click();
    });
    AmbienteStampa ambiente;
    ambiente.adesso = [] { return capodanno; };
    QVERIFY(!StampaReport(&box, 1440, 1440, 1440, 1440, ambiente));
    QVERIFY(dialogo);
    QCOMPARE(cartella, QDir(casa.filePath(QStringLiteral("Documents"))).absolutePath());
    QCOMPARE(nome, QStringLiteral("Report COMPONI SOGGETTO E PREDICATO 2026-12-31 10-15.pdf"));
}

void tst_Stampa::senzaStampanteNo()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QTextEdit box;
    box.setPlainText(report(3));
    auto visto = rispondiAlMessaggio(QMessageBox::No);
    QVERIFY(!StampaReport(&box, 1440, 1440, 1440, 1440));
    QVERIFY(visto->visto);
    QCOMPARE(visto->titolo, QStringLiteral("Lessivo"));
    // A Yes/No question, not a failure to acknowledge.
    QCOMPARE(visto->icona, QMessageBox::Question);
    QVERIFY(visto->testo.contains(QStringLiteral("PDF")));
    // QTextEdit hands its text back with plain line feeds, so the expected text is converted
    // before checking that the box is unchanged.
    QCOMPARE(box.toPlainText(), report(3).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void tst_Stampa::senzaStampanteSalvaPdf()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QTextEdit box;
    box.setPlainText(report(100));
    // Chosen without an extension. The file is looked for below with ".pdf" added.
    const QString file = m_dir.filePath(QStringLiteral("salvato"));
    quandoAppareDialogo([file](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            w->close();
            return;
        }
        quandoAppareDialogo([file](QWidget *d) {
            if (auto *fd = qobject_cast<QFileDialog *>(d)) {
                scegliNelDialogo(fd, file);
                // Then the message that says where the file went.
                rispondiAlMessaggio(QMessageBox::Ok);
            } else {
                d->close();
            }
        });
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(StampaReport(&box, 1440, 1440, 1440, 1440));
    QVERIFY(pagineNelPdf(file + QStringLiteral(".pdf")) > 1);
    // A PDF reader shows the job's name as the document's title, not an empty one; Qt writes
    // it in UTF-16, big-endian, behind its byte-order mark.
    QFile pdf(file + QStringLiteral(".pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Built byte by byte since the high bytes are zero and would end a C string: "L" becomes 00
    // 4C. The closing bracket is part of the search, so a title that merely starts with these
    // words doesn't match.
    QByteArray titolo("/Title (\xfe\xff");
    for (const QChar c : QStringLiteral("Lessivo - report"))
        titolo += QByteArray(1, char(c.unicode() >> 8)) + char(c.unicode() & 0xff);
    QVERIFY(pdf.readAll().contains(titolo + ')'));
}

void tst_Stampa::pdfDiceDove_data()
{
    // The path chosen in the save dialog, the file written (".pdf" added when missing) and
    // whether it could be written.
    QTest::addColumn<QString>("scelto");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<bool>("riuscito");
    QTest::addRow("senza estensione") << "report"
                                      << "report.pdf" << true;
    QTest::addRow("con estensione") << "Report 31-12.pdf"
                                    << "Report 31-12.pdf" << true;
    // The extension is recognised in capitals too, so no second ".pdf" is added.
    QTest::addRow("estensione maiuscola") << "REPORT.PDF"
                                          << "REPORT.PDF" << true;
    // The folder "manca" is never created, which makes the write fail.
    QTest::addRow("cartella che non c'è") << "manca/report"
                                          << "manca/report.pdf" << false;
}

void tst_Stampa::pdfDiceDove()
{
    // Saved, the report's file is named with its folder, since nothing else shows where it went;
    // not saved, the message names the file that could not be written.
    QFETCH(QString, scelto);
    QFETCH(QString, scritto);
    QFETCH(bool, riuscito);
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QTemporaryDir cartella;
    QTextEdit box;
    box.setPlainText(report(3));
    AmbienteStampa ambiente;
    ambiente.adesso = [] { return capodanno; };
    ambiente.scegliFile = [&cartella, scelto](QWidget *, const QString &, const QString &) {
        return cartella.filePath(scelto);
    };
    std::shared_ptr<MessaggioVisto> esito;
    quandoAppareDialogo([&esito](QWidget *w) {
        auto *domanda = qobject_cast<QMessageBox *>(w);
        if (!domanda) {
            w->close();
            return;
        }
        // Armed before the click, since the message about the outcome can appear as soon as the
        // question is answered. The result is shared and filled in later, when that message shows.
        esito = rispondiAlMessaggio(QMessageBox::Ok);
        domanda->button(QMessageBox::Yes)->click();
    });
    QCOMPARE(StampaReport(&box, 1440, 1440, 1440, 1440, ambiente), riuscito);
    // Stays null if the question never appeared, so it is checked before it is dereferenced.
    QVERIFY(esito);
    QVERIFY(esito->visto);
    QCOMPARE(esito->titolo, QStringLiteral("Lessivo"));
    const QFileInfo file(cartella.filePath(scritto));
    if (riuscito) {
        QCOMPARE(esito->icona, QMessageBox::Information);
        QCOMPARE(esito->testo,
                 QStringLiteral("Il report è stato salvato nel file PDF \"%1\" nella cartella "
                                "\"%2\".")
                     .arg(file.fileName(), QDir::toNativeSeparators(cartella.path())));
        QCOMPARE(pagineNelPdf(file.filePath()), 1);
    } else {
        QCOMPARE(esito->icona, QMessageBox::Critical);
        QCOMPARE(esito->testo, QStringLiteral("Non è stato possibile salvare il file %1.")
                                   .arg(QDir::toNativeSeparators(file.filePath())));
        // A failed save must not leave a file behind.
        QVERIFY(!file.exists());
    }
    QCOMPARE(box.toPlainText(), report(3).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QTEST_MAIN(tst_Stampa)
#include "tst_stampa.moc"

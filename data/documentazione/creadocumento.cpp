// Turns the teachers' guide, written in Markdown, into the PDF installed beside the program.
// The screenshots the guide refers to (paths relative to the guide) are embedded, as wide as the
// text.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cstdio>
#include <vector>

namespace {
// Image sizes in a document are in pixels at this resolution, whatever the screen.
constexpr qreal kDpiDocumento = 96;
// The margin print() sets around the text of a document that is not paginated, in centimetres.
constexpr qreal kMarginePrint = 2;

struct Immagine {
    int posizione;
    int lunghezza;
    QTextImageFormat formato;
};

// Width of the text on the page in document pixels, as print() lays it out on the writer.
qreal larghezzaTesto(const QPdfWriter &pdf)
{
    const qreal dpi = pdf.logicalDpiY();
    const int margine = int(kMarginePrint / 2.54 * dpi);
    return (pdf.width() - 2 * margine) * kDpiDocumento / dpi;
}

// Loads every image the guide refers to from the guide's folder into the document's resources
// and sizes it to the text width at most, keeping its proportions. The resources keep the name
// as written: print() lays out a copy of the document that does not keep its base URL.
bool incorporaImmagini(QTextDocument &documento, const QDir &cartella, qreal larghezza)
{
    std::vector<Immagine> immagini;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        for (auto it = blocco.begin(); !it.atEnd(); ++it) {
            const QTextFragment frammento = it.fragment();
            if (frammento.charFormat().isImageFormat())
                immagini.push_back({frammento.position(), frammento.length(),
                                    frammento.charFormat().toImageFormat()});
        }
    }
    for (Immagine &immagine : immagini) {
        const QString nome = immagine.formato.name();
        const QImage figura(cartella.filePath(nome));
        if (figura.isNull()) {
            std::fprintf(stderr, "immagine non leggibile: %s\n", qPrintable(nome));
            return false;
        }
        documento.addResource(QTextDocument::ImageResource, QUrl(nome), figura);
        const qreal lato = qMin(larghezza, qreal(figura.width()));
        immagine.formato.setWidth(lato);
        immagine.formato.setHeight(lato * figura.height() / figura.width());
        QTextCursor cursore(&documento);
        cursore.setPosition(immagine.posizione);
        cursore.setPosition(immagine.posizione + immagine.lunghezza, QTextCursor::KeepAnchor);
        cursore.setCharFormat(immagine.formato);
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // The images are scaled by the printer's resolution over the screen's: a fixed screen
    // resolution keeps them as wide as the text on every machine.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("uso: creadocumento guida.md guida.pdf\n", stderr);
        return 2;
    }
    const QString percorso = QString::fromLocal8Bit(argv[1]);
    QFile sorgente(percorso);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        std::fputs("guida non leggibile\n", stderr);
        return 1;
    }
    QTextDocument documento;
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setPointSizeF(11);
    documento.setDefaultFont(carattere);
    documento.setMarkdown(QString::fromUtf8(sorgente.readAll()));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("Lessivo - Guida per gli insegnanti"));
    pdf.setCreator(QStringLiteral("Lessivo"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    if (!incorporaImmagini(documento, QFileInfo(percorso).absoluteDir(), larghezzaTesto(pdf)))
        return 1;
    documento.print(&pdf);
    return 0;
}

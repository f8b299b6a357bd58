// Turns the teachers' guide, written in Markdown, into the PDF installed beside the program.

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("uso: creadocumento guida.md guida.pdf\n", stderr);
        return 2;
    }
    QFile sorgente(QString::fromLocal8Bit(argv[1]));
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
    documento.print(&pdf);
    return 0;
}

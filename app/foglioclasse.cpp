/*
 * Lays out a class's table as a landscape document, a heading and then a row for each pupil with a
 * cell per exercise and a total. stampa hands over to disponi, which prepares the printer, builds
 * columns, texts and cell colours as parallel lists and gives them to an Impaginatore in a single
 * pass, since no page total is set. The static methods supply the wording and the file name and
 * need no sheet to be built first.
 */
#include "foglioclasse.h"

#include "app/impaginatore.h"
#include "app/tinteclasse.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {
// The sheet's margins: an inch on every side.
constexpr int kMargine = 1440;
} // namespace

FoglioClasse::FoglioClasse(const TabellaClasse &tabella, const QString &classe,
                           const Periodo &periodo, const QString &descrizionePeriodo,
                           const QDateTime &stampato)
    : m_tabella(tabella), m_classe(classe), m_periodo(periodo), m_descrizione(descrizionePeriodo),
      m_stampato(stampato)
{}

TestiStampa FoglioClasse::testi()
{
    return {QStringLiteral("Lessivo - andamento della classe"),
            QStringLiteral("La stampa dell'andamento della classe non è riuscita."),
            QStringLiteral("Vuoi salvare l'andamento della classe come file PDF?"),
            QStringLiteral("Salva l'andamento della classe"),
            QStringLiteral("L'andamento della classe è stato salvato nel file PDF \"%1\" nella "
                           "cartella \"%2\".")};
}

QString FoglioClasse::nomePdf(const QString &classe, const QDateTime &quando)
{
    QString nome = QStringLiteral("Andamento della classe ");
    const QString chi = testoPerNomeFile(classe);
    // Without text for the class its space is left out too, and the date follows directly.
    if (!chi.isEmpty())
        nome += chi + u' ';
    return nome + quando.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".pdf");
}

QString FoglioClasse::testoCella(const CellaClasse &cella)
{
    if (cella.vuota())
        return {};
    // The trend's symbol joins the share only when there is one, so no space is left hanging at
    // the end.
    QString quota = cella.testoQuota();
    const QString tendenza = cella.simboloTendenza();
    if (!tendenza.isEmpty())
        quota += u' ' + tendenza;
    // The line break parts the count from the share within the one cell.
    return (cella.turni == 1 ? QStringLiteral("1 frase")
                             : QStringLiteral("%1 frasi").arg(cella.turni)) +
           u'\n' + quota;
}

// Both years come from the school year holding the first day, not from the period's own dates:
// March 2024 alone reads "2023/2024". A period that runs into the next school year keeps the name
// of the one it starts in.
QString FoglioClasse::annoScolastico(const Periodo &periodo)
{
    const Periodo anno = Periodo::annoScolastico(periodo.dal);
    return QStringLiteral("Anno scolastico %1/%2").arg(anno.dal.year()).arg(anno.al.year());
}

QString FoglioClasse::legenda()
{
    return QStringLiteral("In ogni casella: le frasi svolte e la parte giusta al primo tentativo, "
                          "cioè completata senza nessun tentativo errato; ▲, ▼ e = la confrontano "
                          "con il periodo precedente della stessa durata.");
}

bool FoglioClasse::stampa(QPrinter &printer) const { return disponi(printer, nullptr); }

bool FoglioClasse::disponi(QPrinter &printer, QList<QStringList> *pagine) const
{
    printer.setFullPage(true);
    // Set before the text area is measured, which must be that of the turned page, and before the
    // painter begins, so that the first page is landscape too.
    printer.setPageOrientation(QPageLayout::Landscape);
    const QRectF area = rettangoloTesto(printer, kMargine, kMargine, kMargine, kMargine);
    // No room within the margins: false, with no print job started.
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QString classe = m_classe.isEmpty() ? QStringLiteral("Tutte le classi")
                                              : QStringLiteral("Classe %1").arg(m_classe);
    Impaginatore foglio(painter, printer, area,
                        QStringLiteral("Andamento della classe - %1").arg(classe), pagine);
    foglio.paragrafo(QStringLiteral("Andamento della classe"), Impaginatore::arial(16, true));
    foglio.paragrafo(classe + QStringLiteral(" - ") + annoScolastico(m_periodo),
                     Impaginatore::arial(12, true), 4);
    foglio.paragrafo(m_descrizione, Impaginatore::arial(11), 2);
    foglio.paragrafo(QStringLiteral("Stampato il %1 alle %2")
                         .arg(m_stampato.toString(QStringLiteral("dd/MM/yyyy")),
                              m_stampato.toString(QStringLiteral("HH:mm"))),
                     Impaginatore::arial(9), 2);
    foglio.paragrafo(legenda(), Impaginatore::arial(9), 6);

    // An empty table is no failure: the sheet is printed with this sentence in its place.
    if (m_tabella.righe().isEmpty()) {
        foglio.paragrafo(QStringLiteral("Nessun alunno in questa classe."), Impaginatore::arial(10),
                         10);
    } else {
        const int esercizi = int(m_tabella.esercizi().size());
        // The name and the cells share a width of 1, with one more cell for the total. Four
        // exercises give 0.22 and 0.78 / 5 = 0.156 each; five narrow the name to 0.16 and give
        // 0.84 / 6 = 0.14.
        const double nome = esercizi > 4 ? 0.16 : 0.22;
        const double cella = (1.0 - nome) / (esercizi + 1);
        QList<Colonna> colonne{{QStringLiteral("Alunno"), nome, false}};
        for (const QString &e : m_tabella.esercizi())
            colonne.append({e, cella, false});
        colonne.append({QStringLiteral("Totale"), cella, false});
        QList<QStringList> righe;
        QList<QList<QColor>> sfondi;
        for (int r = 0; r < m_tabella.righe().size(); ++r) {
            const RigaClasse &riga = m_tabella.righe().at(r);
            // The class stands beside the name only on a sheet of all the classes, and only for a
            // pupil who has one.
            QStringList celle{
                riga.alunno.classe.isEmpty() || !m_classe.isEmpty()
                    ? riga.alunno.nome
                    : QStringLiteral("%1 (%2)").arg(riga.alunno.nome, riga.alunno.classe)};
            // Starts with an invalid colour for the name's column, so that colours and cells keep
            // the same positions.
            QList<QColor> tinte{QColor()};
            // The total's column is included, hence <=. The cells must match the headings above,
            // so colonnaTotale() has to equal the number of exercises.
            for (int c = 0; c <= m_tabella.colonnaTotale(); ++c) {
                const CellaClasse &x = m_tabella.cella(r, c);
                // Said once, under the total; the other cells of a pupil who has not worked go
                // through testoCella, which leaves empty ones blank.
                celle << (c == m_tabella.colonnaTotale() && !riga.haLavorato()
                              ? QStringLiteral("non ha lavorato")
                              : testoCella(x));
                // Emptiness is passed beside the share, so that no work can be told from a share
                // of zero.
                tinte << TinteClasse::tinta(x.quota(), x.vuota());
            }
            righe << celle;
            sfondi << tinte;
        }
        foglio.avanza(foglio.punti(8));
        foglio.tabella(colonne, righe, sfondi);
    }
    foglio.fine();
    // The outcome is read after fine(). If the layout failed, the painter is closed by its
    // destructor and the sheet counts as not printed.
    return foglio.riuscito() && painter.end();
}

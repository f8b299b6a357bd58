/*
 * Builds a dialog that ends with one picture in m_scelta, which starts as the present one. A
 * shipped picture, the button for none or a readable file replaces it and accepts at once, so
 * there is no OK button; cancelling leaves it as it was. A file passes from scegliFile, which asks
 * for the path, to usaFile, which reads it or keeps the dialog open with a note.
 */
#include "sceltaimmagine.h"

#include "platform/figure.h"
#include "platform/finestrafile.h"
#include "platform/schermo.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kColonne = 8;
constexpr int kLatoIcona = 56;
} // namespace

SceltaImmagine::SceltaImmagine(const QString &alunno, const ImmagineAlunno &attuale,
                               QWidget *parent)
    : QDialog(parent), m_scelta(attuale),
      m_file(new QPushButton(QString::fromUtf8("Da un file…"), this)),
      m_nessuna(new QPushButton(QStringLiteral("Nessuna immagine"), this)), m_nota(new QLabel(this))
{
    setObjectName(QStringLiteral("SceltaImmagine"));
    setWindowTitle(QStringLiteral("Immagine di ") + alunno);
    setFont(Schermo::carattere("Arial", 11));
    auto *colonna = new QVBoxLayout(this);
    auto *titolo = new QLabel(
        QStringLiteral("Scegli l'immagine con cui %1 si riconosce in \"Chi lavora oggi?\".")
            .arg(alunno),
        this);
    // The text contains the pupil's name; as plain text, a name with markup characters in it is
    // shown as written.
    titolo->setTextFormat(Qt::PlainText);
    titolo->setWordWrap(true);
    colonna->addWidget(titolo);

    auto *griglia = new QGridLayout;
    const std::vector<Figura> &figure = figureAlunni();
    for (int i = 0; i < int(figure.size()); ++i) {
        const Figura &f = figure.at(size_t(i));
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("figura_") + QLatin1String(f.chiave));
        b->setText(QString::fromUtf8(f.nome));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setCheckable(true);
        // An image of the pupil's own, held in png, comes before the key in figura: no shipped
        // picture is pressed then.
        b->setChecked(attuale.png.isEmpty() && attuale.figura == QLatin1String(f.chiave));
        ImmagineAlunno immagine;
        immagine.figura = QLatin1String(f.chiave);
        b->setIcon(
            QIcon(Figure::disegna(immagine, QSize(kLatoIcona, kLatoIcona), devicePixelRatioF())));
        b->setIconSize(QSize(kLatoIcona, kLatoIcona));
        b->setAutoRaise(true);
        b->setMinimumWidth(kLatoIcona + 30);
        // The picture is captured by value, since the local one ends with this turn of the loop.
        // The signal is clicked, so pressing the picture already shown pressed accepts it too.
        connect(b, &QToolButton::clicked, this, [this, immagine] {
            m_scelta = immagine;
            accept();
        });
        // Rows fill from the left, eight to a row: picture 10 goes to row 1, column 2, both
        // counted from 0.
        griglia->addWidget(b, i / kColonne, i % kColonne);
        m_figure << b;
    }
    colonna->addLayout(griglia);

    m_nota->setObjectName(QStringLiteral("nota"));
    m_nota->setWordWrap(true);
    m_nota->hide();
    colonna->addWidget(m_nota);

    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    m_file->setObjectName(QStringLiteral("daFile"));
    m_nessuna->setObjectName(QStringLiteral("nessuna"));
    // A button with the action role neither accepts nor rejects by itself, so both buttons get
    // their own clicked connection below.
    pulsanti->addButton(m_file, QDialogButtonBox::ActionRole);
    pulsanti->addButton(m_nessuna, QDialogButtonBox::ActionRole);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_file, &QPushButton::clicked, this, &SceltaImmagine::scegliFile);
    connect(m_nessuna, &QPushButton::clicked, this, [this] {
        m_scelta = ImmagineAlunno{};
        accept();
    });
    colonna->addWidget(pulsanti);
}

void SceltaImmagine::scegliFile()
{
    const QString percorso =
        FinestraFile(this, FinestraApri, QStringLiteral("Scegli un'immagine"), QString(),
                     Figure::filtroImmagini(), QDir::homePath(), QString());
    // Without a path nothing changes: the dialog stays open with the choice and the note as they
    // were.
    if (!percorso.isEmpty())
        usaFile(percorso);
}

bool SceltaImmagine::usaFile(const QString &percorso)
{
    const std::optional<ImmagineAlunno> letta = Figure::daFile(percorso);
    if (!letta) {
        m_nota->setText(QStringLiteral("Il file scelto non è un'immagine che il programma sa "
                                       "leggere: scegline un altro, oppure una delle immagini."));
        m_nota->show();
        return false;
    }
    // Set before accept(), so that whoever hears the dialog end already finds the new picture in
    // scelta().
    m_scelta = *letta;
    accept();
    return true;
}

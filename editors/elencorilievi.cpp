/*
 * Shows findings made elsewhere and lets the user pick one. Row i of the list widget stands for
 * m_rilievi.at(i), and that shared number joins the view to the data. Picking a finding that
 * belongs to a sentence stores its index and accepts the dialog, after which the caller can read
 * scelto(). "Chiudi" rejects the dialog and leaves the index at -1.
 */
#include "elencorilievi.h"

#include "platform/schermo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ElencoRilievi::ElencoRilievi(QList<Rilievo> rilievi, bool ortografiaControllata, QWidget *parent)
    : QDialog(parent), m_rilievi(std::move(rilievi))
{
    setObjectName(QStringLiteral("ElencoRilievi"));
    setWindowTitle(QStringLiteral("Controlla la lista"));
    setModal(true);
    const QFont carattere = Schermo::carattere("Arial", 12);
    setFont(carattere);

    auto *colonna = new QVBoxLayout(this);
    QString testo = testoRiepilogo(int(m_rilievi.size()));
    // Added even when there are no findings, because "niente da segnalare" then covers less than
    // it seems to.
    if (!ortografiaControllata)
        testo += u'\n' + testoSenzaOrtografia();
    m_riepilogo = new QLabel(testo, this);
    m_riepilogo->setObjectName(QStringLiteral("riepilogo"));
    m_riepilogo->setTextFormat(Qt::PlainText);
    m_riepilogo->setWordWrap(true);
    colonna->addWidget(m_riepilogo);

    m_elenco = new QListWidget(this);
    m_elenco->setObjectName(QStringLiteral("elencoRilievi"));
    m_elenco->setAccessibleName(QStringLiteral("Osservazioni"));
    m_elenco->setWordWrap(true);
    // Rows keep the order of m_rilievi: sorting them would break their use as indexes into it.
    for (const Rilievo &r : std::as_const(m_rilievi))
        m_elenco->addItem(ControlloLista::descrizione(r));
    m_elenco->setVisible(!m_rilievi.isEmpty());
    colonna->addWidget(m_elenco, 1);

    auto *riga = new QHBoxLayout;
    m_vai = new QPushButton(QStringLiteral("Vai alla frase"), this);
    m_vai->setObjectName(QStringLiteral("pulsanteVai"));
    m_chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    m_chiudi->setObjectName(QStringLiteral("pulsanteChiudi"));
    riga->addStretch(1);
    riga->addWidget(m_vai);
    riga->addWidget(m_chiudi);
    colonna->addLayout(riga);

    // Row -1 means no selection, and a finding with frase 0 is about the whole list, so there is
    // no sentence to go to.
    auto aggiornaVai = [this] {
        const int i = m_elenco->currentRow();
        m_vai->setEnabled(i >= 0 && i < m_rilievi.size() && m_rilievi.at(i).frase > 0);
    };
    connect(m_elenco, &QListWidget::currentRowChanged, this, aggiornaVai);
    connect(m_elenco, &QListWidget::itemActivated, this, [this] { vai(); });
    connect(m_vai, &QPushButton::clicked, this, [this] { vai(); });
    connect(m_chiudi, &QPushButton::clicked, this, &QDialog::reject);
    // The first finding of a sentence is the one "Vai alla frase" takes at first.
    for (int i = 0; i < m_rilievi.size(); ++i)
        if (m_rilievi.at(i).frase > 0) {
            m_elenco->setCurrentRow(i);
            break;
        }
    // Called by hand because the loop sets no row when there are no findings or each has frase 0;
    // no signal would come and the button would stay enabled, as it starts.
    aggiornaVai();
    m_vai->setVisible(!m_rilievi.isEmpty());
    m_vai->setDefault(m_vai->isEnabled());
    (m_rilievi.isEmpty() ? static_cast<QWidget *>(m_chiudi) : m_elenco)->setFocus();
    resize(640, m_rilievi.isEmpty() ? 160 : 420);
}

void ElencoRilievi::vai()
{
    const int i = m_elenco->currentRow();
    // Checked again here, since activating an item gets to this point without the button, which
    // may be disabled.
    if (i < 0 || i >= m_rilievi.size() || m_rilievi.at(i).frase <= 0)
        return;
    // Set before accept(), so that a slot run by the closing already finds the index.
    m_scelto = i;
    accept();
}

QString ElencoRilievi::testoRiepilogo(int quanti)
{
    if (quanti == 0)
        return QStringLiteral("Non ho trovato niente da segnalare nelle frasi della lista.");
    if (quanti == 1)
        return QStringLiteral("Ho trovato una cosa da guardare. Nessuna frase è stata cambiata.");
    return QStringLiteral("Ho trovato %1 cose da guardare. Nessuna frase è stata cambiata.")
        .arg(quanti);
}

QString ElencoRilievi::testoSenzaOrtografia()
{
    return QStringLiteral("L'ortografia non è stata controllata: su questo computer manca il "
                          "dizionario italiano.");
}

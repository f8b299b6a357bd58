/*
 * Lets the user choose which classes this computer shows and saves the choice in the settings
 * folder. The constructor merges the pupils' classes with those of the saved choice into m_classi
 * and makes one row for each, in the same order. Ticking calls aggiornaPulsanti, which uses scelta
 * to decide whether Salva is enabled; salva takes the same scelta, writes it and closes the
 * dialog. A ClassiChiLavora without classes means all of them, so an empty set of ticks has to be
 * kept apart from the box for all classes.
 */
#include "dialogoclassi.h"

#include "lists/scritturafile.h"
#include "platform/messaggi.h"

#include <QCheckBox>
#include <QCollator>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

DialogoClassi::DialogoClassi(const QString &cartellaImpostazioni,
                             const QStringList &classiDegliAlunni, QWidget *parent)
    : QDialog(parent), m_cartella(cartellaImpostazioni)
{
    setObjectName(QStringLiteral("DialogoClassi"));
    setWindowTitle(QStringLiteral("Classi di questo computer"));
    auto *layout = new QVBoxLayout(this);
    auto *spiegazione = new QLabel(
        QStringLiteral("In «Chi lavora oggi?» questo computer mostra gli alunni delle classi "
                       "scelte qui, e l'ospite. Gli altri computer della scuola non cambiano."),
        this);
    spiegazione->setWordWrap(true);
    layout->addWidget(spiegazione);

    const ClassiChiLavora attuale = ClassiChiLavora::carica(m_cartella);
    // The pupils' classes, and those chosen before that no pupil is in now, each once, in
    // alphabetical order; the pupils without a class last.
    const ClassiChiLavora tutteLeClassi(classiDegliAlunni + attuale.classi());
    m_classi = tutteLeClassi.classi();
    QCollator ordine;
    // Numeric mode compares runs of digits by value, so 2A comes before 10A.
    ordine.setNumericMode(true);
    ordine.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(m_classi.begin(), m_classi.end(), [&ordine](const QString &a, const QString &b) {
        // True only when a has a class and b has none, which puts the empty class last; two
        // non-empty names go on to the collator.
        if (a.isEmpty() != b.isEmpty())
            return b.isEmpty();
        return ordine.compare(a, b) < 0;
    });

    m_tutte = new QCheckBox(QStringLiteral("&Tutte le classi"), this);
    m_tutte->setObjectName(QStringLiteral("tutte"));
    m_tutte->setChecked(attuale.tutte());
    layout->addWidget(m_tutte);
    m_elenco = new QListWidget(this);
    m_elenco->setObjectName(QStringLiteral("classi"));
    m_elenco->setAccessibleName(QStringLiteral("Classi"));
    for (const QString &c : std::as_const(m_classi)) {
        auto *riga = new QListWidgetItem(c.isEmpty() ? QStringLiteral("Senza classe") : c,
                                         m_elenco);
        riga->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // With all classes in use the rows start unticked, so clearing the box begins from no
        // choice and Salva stays disabled until a class is ticked.
        riga->setCheckState(!attuale.tutte() && attuale.mostra(c) ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(m_elenco);

    auto *pulsanti = new QDialogButtonBox(this);
    m_salva = pulsanti->addButton(QStringLiteral("&Salva"), QDialogButtonBox::AcceptRole);
    pulsanti->addButton(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    layout->addWidget(pulsanti);
    connect(m_salva, &QPushButton::clicked, this, &DialogoClassi::salva);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the rows are filled, since setting check states emits itemChanged too; the
    // direct call below then sets the initial state once.
    connect(m_tutte, &QCheckBox::toggled, this, &DialogoClassi::aggiornaPulsanti);
    connect(m_elenco, &QListWidget::itemChanged, this, &DialogoClassi::aggiornaPulsanti);
    aggiornaPulsanti();
    resize(420, 460);
}

ClassiChiLavora DialogoClassi::scelta() const
{
    if (m_tutte->isChecked())
        return ClassiChiLavora();
    QStringList scelte;
    // Rows and m_classi share their index. The row's text cannot serve, as the empty class is
    // shown as «Senza classe».
    for (int i = 0; i < m_elenco->count(); ++i)
        if (m_elenco->item(i)->checkState() == Qt::Checked)
            scelte << m_classi.at(i);
    return ClassiChiLavora(scelte);
}

void DialogoClassi::aggiornaPulsanti()
{
    // The classes are chosen one by one once "Tutte le classi" is cleared; a choice of none
    // cannot be saved.
    m_elenco->setEnabled(!m_tutte->isChecked());
    m_salva->setEnabled(m_tutte->isChecked() || !scelta().tutte());
}

void DialogoClassi::salva()
{
    const ClassiChiLavora classi = scelta();
    // salva is public and can be called without the button, so the refusal of an empty choice is
    // repeated here.
    if (!m_tutte->isChecked() && classi.tutte())
        return;
    int errore = 0;
    if (!classi.salva(m_cartella, &errore)) {
        const QString motivo = Testo::motivoErrore(errore);
        Messaggi::errore(this, QStringLiteral("Non è stato possibile salvare le classi di questo "
                                              "computer in %1.%2")
                                   .arg(QDir::toNativeSeparators(m_cartella +
                                                                 QLatin1String(ClassiChiLavora::kFile)),
                                        motivo.isEmpty() ? QString() : u' ' + motivo));
        return;
    }
    accept();
}

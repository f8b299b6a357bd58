/*
 * Lays out one column of controls over an ImpostazioniLettura record. In the three lists the index
 * of an item is the value stored, so reordering the items would change what a saved record means.
 * What the user picks goes into the record through signals; mostra takes the record back to the
 * controls and decides whether the note on a missing font is seen.
 */
#include "sceltalettura.h"

#include "core/impostazionilettura.h"
#include "platform/schermo.h"
#include "platform/testialunno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {
constexpr int kSinistra = 575;
constexpr int kLarghezza = 215;
} // namespace

SceltaLettura::SceltaLettura(ImpostazioniLettura &lettura, QWidget *superficie)
    : QObject(superficie), m_lettura(lettura),
      m_titolo(new QLabel(QStringLiteral("Lettura"), superficie)),
      m_maiuscolo(new QCheckBox(QStringLiteral("Stampato maiuscolo"), superficie)),
      m_nota(new QLabel(superficie))
{
    m_titolo->setObjectName(QStringLiteral("Lettura"));
    m_titolo->setFont(Schermo::carattere("Arial", 12, true));
    m_titolo->setGeometry(kSinistra, 338, kLarghezza, 22);

    m_maiuscolo->setObjectName(QStringLiteral("StampatoMaiuscolo"));
    m_maiuscolo->setFont(Schermo::carattere("Arial", 12));
    m_maiuscolo->setGeometry(kSinistra, 360, kLarghezza, 26);
    connect(m_maiuscolo, &QCheckBox::toggled, this,
            [this](bool ticked) { m_lettura.StampatoMaiuscolo = ticked; });

    // The index stored here is also what TestiAlunno gets in testoMancante, so the items must keep
    // its numbering. Each list takes 42 units, a caption of 16 and a box of 26, and the tops are
    // 44 apart: 388, 432, 476. The last ends at 518, just above the note at 521.
    m_carattere = creaScelta(superficie, "Carattere", "Carattere", 388,
                             {QStringLiteral("Carattere del programma"), QStringLiteral("Andika"),
                              QStringLiteral("OpenDyslexic")},
                             &ImpostazioniLettura::Carattere);
    m_dimensione = creaScelta(
        superficie, "Dimensione del testo", "DimensioneTesto", 432,
        {QStringLiteral("Normale"), QString::fromUtf8("Più grande"), QStringLiteral("Grandissima")},
        &ImpostazioniLettura::DimensioneTesto);
    m_spaziatura = creaScelta(superficie, "Spaziatura", "Spaziatura", 476,
                              {QStringLiteral("Normale"), QStringLiteral("Ampia")},
                              &ImpostazioniLettura::Spaziatura);

    m_nota->setObjectName(QStringLiteral("notaCarattere"));
    m_nota->setFont(Schermo::carattere("Arial", 9));
    m_nota->setWordWrap(true);
    m_nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_nota->setGeometry(kSinistra, 521, kLarghezza, 37);
    // This must come after creaScelta, whose slot stores the new index: slots run in the order
    // they were connected. The other way round, mostra would read the old font and set the list
    // back to it.
    connect(m_carattere, &QComboBox::activated, this, &SceltaLettura::mostra);
}

// Builds a caption at height `y` with its list right below, and returns the list. `campo` says
// which field of the record the list writes, so one slot serves all three; `nome` is both the
// caption and the name a screen reader gives.
QComboBox *SceltaLettura::creaScelta(QWidget *superficie, const char *nome, const char *oggetto,
                                     int y, const QStringList &voci,
                                     qint16 ImpostazioniLettura::*campo)
{
    auto *didascalia = new QLabel(QString::fromUtf8(nome), superficie);
    didascalia->setObjectName(QLatin1String(oggetto) + QStringLiteral("Testo"));
    didascalia->setFont(Schermo::carattere("Arial", 10));
    didascalia->setGeometry(kSinistra, y, kLarghezza, 16);
    auto *scelta = new QComboBox(superficie);
    scelta->setObjectName(QLatin1String(oggetto));
    scelta->setAccessibleName(QString::fromUtf8(nome));
    scelta->setFont(Schermo::carattere("Arial", 11));
    scelta->addItems(voci);
    scelta->setGeometry(kSinistra, y + 16, kLarghezza, 26);
    didascalia->setBuddy(scelta);
    // The signal activated comes from the user's choice and not from setCurrentIndex, so mostra
    // can set the lists without writing to the record. Picking "Ampia" stores 1.
    connect(scelta, &QComboBox::activated, this,
            [this, campo](int indice) { m_lettura.*campo = qint16(indice); });
    return scelta;
}

QString SceltaLettura::testoMancante(qint16 carattere)
{
    if (TestiAlunno::disponibile(carattere))
        return {};
    return TestiAlunno::famiglia(carattere) +
           QString::fromUtf8(" non è installato su questo computer: i testi restano nel carattere "
                             "del programma.");
}

void SceltaLettura::mostra()
{
    m_maiuscolo->setChecked(m_lettura.StampatoMaiuscolo);
    m_carattere->setCurrentIndex(m_lettura.Carattere);
    m_dimensione->setCurrentIndex(m_lettura.DimensioneTesto);
    m_spaziatura->setCurrentIndex(m_lettura.Spaziatura);
    // Worked out anew at each call, so the note goes away as soon as an installed font is chosen.
    const QString mancante = testoMancante(m_lettura.Carattere);
    m_nota->setText(mancante);
    m_nota->setVisible(!mancante.isEmpty());
}

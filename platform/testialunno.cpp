#include "testialunno.h"

#include "platform/etichettaadattata.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {
// Wide spacing: letters an eighth further apart, and between words a third of the font's size
// more (in pixels at the design size; the resizer scales it with the font).
constexpr qreal kLettereAmpie = 112.5;
constexpr qreal kParoleAmpie = 0.33;
// The smallest enlargement a fixed text is brought to so that a wide reading font fits it.
constexpr double kIngrandimentoMinimo = 0.6;
constexpr double kPassoIngrandimento = 0.05;
constexpr double kMargineScala = 0.96;
constexpr double kRespiroCompensazione = 1.15;
} // namespace

TestiAlunno::TestiAlunno(const ImpostazioniLettura &lettura) : m_lettura(lettura) {}

QString TestiAlunno::famiglia(qint16 carattere)
{
    switch (carattere) {
    case ImpostazioniLettura::CarattereAndika:
        return QStringLiteral("Andika");
    case ImpostazioniLettura::CarattereOpenDyslexic:
        return QStringLiteral("OpenDyslexic");
    default:
        return {};
    }
}

bool TestiAlunno::disponibile(qint16 carattere)
{
    const QString f = famiglia(carattere);
    return f.isEmpty() || QFontDatabase::hasFamily(f);
}

QFont TestiAlunno::carattere(const QFont &progetto, double ingrandimento) const
{
    QFont f = progetto;
    const QString nome = famiglia(m_lettura.Carattere);
    if (!nome.isEmpty() && QFontDatabase::hasFamily(nome)) {
        f.setFamilies({nome});
        f.setFamily(nome);
    }
    if (ingrandimento != 1.0 && f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * ingrandimento);
    if (m_lettura.Spaziatura == ImpostazioniLettura::SpaziaturaAmpia) {
        f.setLetterSpacing(QFont::PercentageSpacing, kLettereAmpie);
        f.setWordSpacing(f.pointSizeF() * kParoleAmpie);
    }
    return f;
}

double TestiAlunno::ingrandimentoCheEntra(QWidget *w, const QString &testo) const
{
    const QString visto = mostrato(testo);
    auto *etichetta = qobject_cast<QLabel *>(w);
    const auto *pulsante = qobject_cast<const QAbstractButton *>(w);
    const QFont progetto = w->font();
    // Only a wider font or spacing may bring a text below its designed size.
    const bool soloDimensione = m_lettura.Carattere == ImpostazioniLettura::CarattereProgramma &&
                                m_lettura.Spaziatura == ImpostazioniLettura::SpaziaturaNormale &&
                                !m_lettura.StampatoMaiuscolo;
    const double minimo = soloDimensione ? 1.0 : kIngrandimentoMinimo;
    // Measured as the control lays the text out at the design size, and at the scales of the
    // common screens, where the sizes rounded differently may wrap a line elsewhere; with some
    // room for that rounding.
    const auto entraInScala = [&](const QFont &f, qreal scala) {
        QFont scalato = f;
        scalato.setPointSizeF(f.pointSizeF() * scala);
        scalato.setWordSpacing(f.wordSpacing() * scala);
        const QFontMetricsF fm(scalato, w);
        const qreal largo = w->width() * scala * kMargineScala;
        if (etichetta && etichetta->wordWrap()) {
            const int m = 2 * etichetta->margin();
            const QRectF r = fm.boundingRect(QRectF(0, 0, largo - m, 1e6), Qt::TextWordWrap, visto);
            return r.height() <= (w->height() - m) * scala;
        }
        const int icona =
            pulsante && !pulsante->icon().isNull() ? pulsante->iconSize().width() + 4 : 0;
        const int margine =
            pulsante ? 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) : 2;
        return fm.horizontalAdvance(visto) + (icona + margine) * scala <= largo;
    };
    const auto entra = [&](double ingrandimento) {
        const QFont f = carattere(progetto, ingrandimento);
        for (qreal scala : {1.0, 1.28, 1.6, 2.4})
            if (!entraInScala(f, scala))
                return false;
        if (!etichetta)
            return true;
        const QString prima = etichetta->text();
        etichetta->setFont(f);
        etichetta->setText(visto);
        const bool si =
            etichetta->wordWrap()
                ? etichetta->heightForWidth(int(w->width() * kMargineScala)) <= w->height()
                : etichetta->sizeHint().width() <= w->width() * kMargineScala;
        etichetta->setText(prima);
        etichetta->setFont(progetto);
        return si;
    };
    double ingrandimento = m_lettura.ingrandimento();
    while (ingrandimento - kPassoIngrandimento >= minimo - 1e-9 && !entra(ingrandimento))
        ingrandimento -= kPassoIngrandimento;
    return ingrandimento;
}

double TestiAlunno::compensazione(const QFont &progetto, const QWidget *w) const
{
    // The letters of the alphabet and a space between words, as designed and as shown.
    const QString campione = QStringLiteral("abcdefghilmnopqrstuvz ABCDEFGHILMNOPQRSTUVZ àè");
    const QFontMetricsF prima(progetto, w);
    const QFontMetricsF dopo(carattere(progetto, 1.0), w);
    const qreal larghezza = dopo.horizontalAdvance(mostrato(campione)) /
                            std::max<qreal>(1, prima.horizontalAdvance(campione));
    const qreal altezza = dopo.height() / std::max<qreal>(1, prima.height());
    // With room for lines that wrap elsewhere than in the designed font.
    const qreal maggiore = std::max(larghezza, altezza);
    return maggiore > 1.0 ? maggiore * kRespiroCompensazione : 1.0;
}

void TestiAlunno::preparaCaratteri(QWidget *superficie) const
{
    if (m_lettura.Carattere == ImpostazioniLettura::CarattereProgramma &&
        m_lettura.DimensioneTesto == ImpostazioniLettura::DimensioneNormale &&
        m_lettura.Spaziatura == ImpostazioniLettura::SpaziaturaNormale &&
        !m_lettura.StampatoMaiuscolo)
        return;
    const auto figli = superficie->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // A text that fits its box by itself takes the whole enlargement; a fixed text takes as much
    // as fits it, and so do the others of its kind in its font (the question buttons, the
    // captions), which stay alike.
    QHash<QWidget *, double> ingrandimenti;
    QHash<QString, double> perGenere;
    const auto genere = [](const QWidget *w) {
        return QLatin1String(w->metaObject()->className()) + u'|' + w->font().key();
    };
    for (QWidget *w : figli) {
        if (w->isWindow())
            continue;
        const auto *etichetta = qobject_cast<QLabel *>(w);
        const auto *pulsante = qobject_cast<QAbstractButton *>(w);
        QString testo;
        if (etichetta && !qobject_cast<EtichettaAdattata *>(w))
            testo = etichetta->accessibleName().isEmpty() ? etichetta->text()
                                                          : etichetta->accessibleName();
        else if (pulsante)
            testo = pulsante->accessibleName().isEmpty() ? pulsante->text()
                                                         : pulsante->accessibleName();
        if (testo.isEmpty())
            continue;
        const double ingrandimento = ingrandimentoCheEntra(w, testo);
        ingrandimenti.insert(w, ingrandimento);
        const QString g = genere(w);
        perGenere.insert(g, std::min(perGenere.value(g, ingrandimento), ingrandimento));
    }
    for (QWidget *w : figli) {
        if (w->isWindow())
            continue;
        auto *adattata = qobject_cast<EtichettaAdattata *>(w);
        const double ingrandimento =
            ingrandimenti.contains(w) ? perGenere.value(genere(w)) : m_lettura.ingrandimento();
        // A text that shrinks to fit its box may go as far below the designed smallest size as
        // the reading font is wider or taller than the designed one: it then takes the room the
        // designed smallest text took.
        const double compensa = compensazione(w->font(), w);
        w->setFont(carattere(w->font(), ingrandimento));
        if (adattata)
            adattata->setIngrandimento(ingrandimento * compensa);
        for (EtichettaAdattata *dentro : w->findChildren<EtichettaAdattata *>())
            dentro->setIngrandimento(ingrandimento * compensa);
    }
}

void TestiAlunno::scrivi(QLabel *l, const QString &testo) const
{
    const QString visto = mostrato(testo);
    if (l->text() != visto)
        l->setText(visto);
    if (m_lettura.StampatoMaiuscolo)
        l->setAccessibleName(testo);
}

void TestiAlunno::scrivi(QAbstractButton *b, const QString &testo) const
{
    const QString visto = mostrato(testo);
    if (b->text() != visto)
        b->setText(visto);
    if (m_lettura.StampatoMaiuscolo)
        b->setAccessibleName(testo);
}

bool TestiAlunno::mostra(const QListWidget *elenco, const QStringList &righe) const
{
    if (elenco->count() != righe.size())
        return false;
    for (int i = 0; i < righe.size(); ++i)
        if (elenco->item(i)->text() != mostrato(righe.at(i)))
            return false;
    return true;
}

void TestiAlunno::scrivi(QListWidget *elenco, const QStringList &righe) const
{
    if (mostra(elenco, righe))
        return;
    elenco->clear();
    for (const QString &riga : righe) {
        auto *voce = new QListWidgetItem(mostrato(riga), elenco);
        if (m_lettura.StampatoMaiuscolo)
            voce->setData(Qt::AccessibleTextRole, riga);
    }
}

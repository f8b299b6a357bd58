#include "etichettaadattata.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kFrazioneMinima = 0.6;
constexpr qreal kPuntiLeggibili = 9;
// Step between two tried sizes: small enough that a text is not drawn visibly smaller than it
// needs, large enough that a long card text is laid out a few dozen times at most.
constexpr qreal kPasso = 0.5;
constexpr qreal kRespiro = 0.12;
} // namespace

EtichettaAdattata::EtichettaAdattata(QWidget *parent) : EtichettaAdattata(QString(), parent) {}

EtichettaAdattata::EtichettaAdattata(const QString &testo, QWidget *parent) : QLabel(testo, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    m_layout.setCacheEnabled(true);
}

void EtichettaAdattata::setPuntiProgetto(qreal punti)
{
    m_puntiProgetto = punti;
    m_calcolata = false;
    update();
}

void EtichettaAdattata::setIngrandimento(qreal ingrandimento)
{
    m_ingrandimento = ingrandimento > 0 ? ingrandimento : 1;
    m_calcolata = false;
    update();
}

qreal EtichettaAdattata::puntiAttuali() const
{
    const QFont f = font();
    if (f.pointSizeF() > 0)
        return f.pointSizeF();
    return f.pixelSize() * 72.0 / std::max(1, logicalDpiY());
}

qreal EtichettaAdattata::puntiMinimi() const
{
    qreal frazione = kFrazioneMinima;
    if (m_puntiProgetto > 0)
        frazione = std::max(frazione, kPuntiLeggibili / m_puntiProgetto);
    return puntiAttuali() / m_ingrandimento * std::min<qreal>(1, frazione);
}

QSize EtichettaAdattata::minimumSizeHint() const
{
    // The text adapts to any size, so only the frame and the margins are needed.
    const QRect c = contentsRect();
    const int m = 2 * margin();
    return QSize(width() - c.width() + m, height() - c.height() + m).expandedTo(QSize(1, 1));
}

QRectF EtichettaAdattata::spazioTesto() const
{
    // A little air between the text and the frame, in proportion to the font, so that a card
    // filled to its edges still reads as text inside a box.
    const int m = margin() + qRound(QFontMetricsF(font(), this).height() * kRespiro);
    return QRectF(contentsRect().adjusted(m, m, -m, -m));
}

EtichettaAdattata::Chiave EtichettaAdattata::chiaveAttuale() const
{
    return Chiave{text(), font(), spazioTesto().size().toSize(), alignment()};
}

bool EtichettaAdattata::prova(const QString &testo, qreal punti, QTextOption::WrapMode aCapo) const
{
    const QRectF spazio = spazioTesto();
    QFont f = font();
    f.setPointSizeF(punti);
    QTextOption opzione(alignment() & Qt::AlignHorizontal_Mask);
    opzione.setWrapMode(aCapo);
    m_layout.clearLayout();
    m_layout.setText(testo);
    m_layout.setFont(QFont(f, this));
    m_layout.setTextOption(opzione);

    qreal y = 0;
    qreal largo = 0;
    m_layout.beginLayout();
    for (QTextLine riga = m_layout.createLine(); riga.isValid(); riga = m_layout.createLine()) {
        riga.setLineWidth(spazio.width());
        riga.setPosition(QPointF(0, y));
        y += riga.height();
        largo = std::max(largo, riga.naturalTextWidth());
    }
    m_layout.endLayout();

    // Place the block vertically as the label's alignment asks.
    qreal dy = 0;
    if (alignment() & Qt::AlignBottom)
        dy = spazio.height() - y;
    else if (!(alignment() & Qt::AlignTop))
        dy = (spazio.height() - y) / 2;
    QRectF r;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        QTextLine riga = m_layout.lineAt(i);
        riga.setPosition(riga.position() + QPointF(0, dy));
        r = r.united(riga.naturalTextRect());
    }
    m_carattere = f;
    m_rettangolo = r;
    return y <= spazio.height() && largo <= spazio.width();
}

int EtichettaAdattata::spezzature(const QString &testo) const
{
    int n = 0;
    for (int i = 0; i + 1 < m_layout.lineCount(); ++i) {
        const QTextLine riga = m_layout.lineAt(i);
        const int fine = riga.textStart() + riga.textLength();
        if (fine > 0 && fine < testo.size() && !testo.at(fine - 1).isSpace() &&
            !testo.at(fine).isSpace() && testo.at(fine - 1).isLetterOrNumber())
            ++n;
    }
    return n;
}

void EtichettaAdattata::aggiorna() const
{
    const Chiave chiave = chiaveAttuale();
    if (m_calcolata && chiave == m_chiave)
        return;
    m_chiave = chiave;
    m_calcolata = true;
    m_paroleSpezzate = false;
    m_troncato = false;

    QString testo = chiave.testo;
    testo.replace(QLatin1Char('\n'), QChar::LineSeparator);
    if (chiave.spazio.isEmpty()) {
        m_layout.clearLayout();
        m_layout.setText(QString());
        m_carattere = font();
        m_rettangolo = QRectF();
        return;
    }

    const qreal massimo = puntiAttuali();
    const qreal minimo = puntiMinimi();
    const auto cerca = [&](QTextOption::WrapMode aCapo, int massimeSpezzature) {
        for (qreal punti = massimo; punti > minimo; punti -= kPasso) {
            if (prova(testo, punti, aCapo) && spezzature(testo) <= massimeSpezzature)
                return true;
        }
        return prova(testo, minimo, aCapo);
    };
    // Whole words first, in the largest font that holds them.
    if (cerca(QTextOption::WordWrap, 0))
        return;
    // A word too wide for a line in any readable font is broken, as few times as the smallest
    // font needs, in the largest font that needs no more.
    if (prova(testo, minimo, QTextOption::WrapAtWordBoundaryOrAnywhere) &&
        cerca(QTextOption::WrapAtWordBoundaryOrAnywhere, spezzature(testo))) {
        m_paroleSpezzate = spezzature(testo) > 0;
        return;
    }

    // Not even the minimum holds it: keep the lines that fit and end the last with an ellipsis,
    // rather than cutting lines off at the edges.
    m_troncato = true;
    m_paroleSpezzate = true;
    const QRectF spazio = spazioTesto();
    qreal y = 0;
    int righe = 0;
    QList<int> inizi;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine riga = m_layout.lineAt(i);
        if (y + riga.height() > spazio.height() && righe > 0)
            break;
        y += riga.height();
        inizi.append(riga.textStart());
        ++righe;
    }
    const QFontMetricsF fm(m_layout.font());
    for (; righe > 0; --righe) {
        QString resto = testo.mid(inizi.at(righe - 1));
        resto.replace(QChar::LineSeparator, QLatin1Char(' '));
        const QString corto =
            testo.left(inizi.at(righe - 1)) + fm.elidedText(resto, Qt::ElideRight, spazio.width());
        if (prova(corto, minimo, QTextOption::WrapAtWordBoundaryOrAnywhere) || righe == 1)
            return;
    }
}

EtichettaAdattata::Disposizione EtichettaAdattata::disposizione() const
{
    aggiorna();
    const QRectF spazio = spazioTesto();
    Disposizione d;
    d.carattere = m_carattere;
    d.rettangolo = m_rettangolo.isNull() ? QRectF() : m_rettangolo.translated(spazio.topLeft());
    d.spazio = spazio;
    d.paroleSpezzate = m_paroleSpezzate;
    d.troncato = m_troncato;
    return d;
}

void EtichettaAdattata::paintEvent(QPaintEvent *e)
{
    if (!pixmap().isNull())
        return QLabel::paintEvent(e);
    QPainter p(this);
    drawFrame(&p);
    aggiorna();
    QStyleOption opzione;
    opzione.initFrom(this);
    p.setPen(opzione.palette.color(foregroundRole()));
    p.setClipRect(contentsRect());
    m_layout.draw(&p, spazioTesto().topLeft());
}

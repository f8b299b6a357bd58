/*
 * Marks the unknown words of a line edit and corrects them from its menu. Each text change and
 * each cambiata signal of the spelling leads to ricontrolla(), which replaces m_sconosciute and
 * asks for a repaint when the marks differ. Painting, the menu and F7 read that list, so an index
 * into it holds only until the next check. The menu's commands never touch the list: a correction
 * edits the text, and the waves follow from textChanged or cambiata.
 */
#include "casellaortografica.h"

#include "editors/ortografialista.h"
#include "lists/scritturafile.h"
#include "platform/messaggi.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {
// The path and the reason go in with one arg() call, so a "%2" inside the path is not taken for a
// place to fill. The reason brings its own leading blank, and an empty one leaves none behind.
QString messaggioDizionario(const QString &percorso, int errore)
{
    const QString motivo = Testo::motivoErrore(errore);
    return QStringLiteral("Non è stato possibile aggiungere la parola al dizionario della scuola "
                          "(\"%1\").%2")
        .arg(percorso, motivo.isEmpty() ? QString() : u' ' + motivo);
}
} // namespace

CasellaOrtografica::CasellaOrtografica(QWidget *parent) : QLineEdit(parent)
{
    // textChanged, unlike textEdited, comes for setText() too, so a sentence put in by the program
    // is checked as a typed one is.
    connect(this, &QLineEdit::textChanged, this, [this] { ricontrolla(); });
}

void CasellaOrtografica::impostaOrtografia(OrtografiaLista *ortografia)
{
    // Without this the old spelling would go on triggering checks, and giving the same one twice
    // would double them.
    if (m_ortografia)
        disconnect(m_ortografia, nullptr, this, nullptr);
    m_ortografia = ortografia;
    if (ortografia)
        connect(ortografia, &OrtografiaLista::cambiata, this, [this] { ricontrolla(); });
    ricontrolla();
}

void CasellaOrtografica::ricontrolla()
{
    const OrtografiaLista *o = m_ortografia.data();
    QList<Ortografia::Sconosciuta> nuove =
        o ? o->sconosciute(text()) : QList<Ortografia::Sconosciuta>();
    const bool uguali = nuove.size() == m_sconosciute.size() &&
                        std::equal(nuove.cbegin(), nuove.cend(), m_sconosciute.cbegin(),
                                   [](const auto &a, const auto &b) {
                                       return a.inizio == b.inizio && a.parola == b.parola;
                                   });
    m_sconosciute = std::move(nuove);
    if (uguali)
        return;
    // What the waves show, for a screen reader too.
    QStringList parole;
    for (const auto &s : std::as_const(m_sconosciute))
        parole.append(s.parola);
    setAccessibleDescription(
        parole.isEmpty()
            ? QString()
            : QStringLiteral("Parole da controllare: %1").arg(parole.join(QStringLiteral(", "))));
    update();
}

int CasellaOrtografica::sconosciutaIn(int posizione) const
{
    for (int i = 0; i < m_sconosciute.size(); ++i) {
        const auto &s = m_sconosciute.at(i);
        // Both ends count: a word of 4 characters at 3 answers for positions 3 to 7.
        if (posizione >= s.inizio && posizione <= s.inizio + s.lunghezza)
            return i;
    }
    return -1;
}

// A cursor rectangle at 45 puts the cursor at 50; if the cursor is 30 into the line, the line
// starts at 20, and a character 50 into it stands at 70.
qreal CasellaOrtografica::xDi(int i) const
{
    // The line edit lays its text out in one line with its font; where its cursor stands on the
    // screen gives how far the text is scrolled.
    QTextLayout layout(displayText(), font());
    layout.beginLayout();
    QTextLine riga = layout.createLine();
    layout.endLayout();
    if (!riga.isValid())
        return 0;
    // The cursor's rectangle starts 5 pixels before the cursor itself.
    const qreal origine = cursorRect().x() + 5 - riga.cursorToX(cursorPosition());
    return origine + riga.cursorToX(i);
}

void CasellaOrtografica::paintEvent(QPaintEvent *evento)
{
    QLineEdit::paintEvent(evento);
    // In the other echo modes the box does not show the text itself, so the places of the words
    // would not fit.
    if (m_sconosciute.isEmpty() || echoMode() != QLineEdit::Normal)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Words scrolled partly out of view would otherwise be underlined over the frame and margins.
    p.setClipRect(contentsRect().marginsRemoved(textMargins()));
    const QFontMetricsF metriche(font());
    const QRect cursore = cursorRect();
    // Halfway down the descent: with the cursor's top at 4, ascent 12 and descent 4, the wave runs
    // along 18.
    const qreal base = cursore.top() + metriche.ascent() + metriche.descent() * 0.5;
    const qreal ampiezza = std::max(1.0, metriche.height() / 24.0);
    const qreal passo = ampiezza * 2;
    QPen penna(QColor(0xE0, 0x00, 0x00));
    penna.setWidthF(std::max(1.0, metriche.height() / 28.0));
    p.setPen(penna);
    QTextLayout layout(displayText(), font());
    layout.beginLayout();
    QTextLine riga = layout.createLine();
    layout.endLayout();
    if (!riga.isValid())
        return;
    // The same reckoning as xDi(), made once for all the words instead of twice for each.
    const qreal origine = cursore.x() + 5 - riga.cursorToX(cursorPosition());
    for (const auto &s : std::as_const(m_sconosciute)) {
        const qreal x0 = origine + riga.cursorToX(s.inizio);
        const qreal x1 = origine + riga.cursorToX(s.inizio + s.lunghezza);
        QPainterPath onda(QPointF(x0, base));
        bool su = true;
        for (qreal x = x0; x < x1; x += passo) {
            // A quadratic curve rises to half the height of its control point, hence the doubled
            // amplitude. The last arc is cut at the word's end: from 10 to 15 in steps of 2 the
            // arcs end at 12, 14 and 15.
            onda.quadTo(QPointF(x + passo / 2, base + (su ? -ampiezza : ampiezza) * 2),
                        QPointF(std::min(x + passo, x1), base));
            su = !su;
        }
        p.drawPath(onda);
    }
}

QMenu *CasellaOrtografica::menuPer(int posizione)
{
    QMenu *menu = createStandardContextMenu();
    const int indice = sconosciutaIn(posizione);
    OrtografiaLista *o = m_ortografia.data();
    if (indice < 0 || !o || !o->ortografia())
        return menu;
    // A copy, since a check may replace the list while the menu is open.
    const Ortografia::Sconosciuta s = m_sconosciute.at(indice);
    QAction *primo = menu->actions().value(0);
    QList<QAction *> azioni;
    const QStringList proposte = o->ortografia()->suggerimenti(s.parola);
    for (const QString &proposta : proposte) {
        auto *a = new QAction(proposta, menu);
        a->setObjectName(QStringLiteral("suggerimento"));
        connect(a, &QAction::triggered, this, [this, s, proposta] {
            // Found again: the text may have changed while the menu was open.
            for (int i = 0; i < m_sconosciute.size(); ++i)
                if (m_sconosciute.at(i).inizio == s.inizio &&
                    m_sconosciute.at(i).parola == s.parola)
                    sostituisci(i, proposta);
        });
        azioni.append(a);
    }
    if (proposte.isEmpty()) {
        auto *a = new QAction(QStringLiteral("Nessun suggerimento"), menu);
        a->setEnabled(false);
        azioni.append(a);
    }
    auto *separa = new QAction(menu);
    separa->setSeparator(true);
    azioni.append(separa);
    auto *ignora = new QAction(QStringLiteral("Ignora"), menu);
    ignora->setObjectName(QStringLiteral("ignora"));
    connect(ignora, &QAction::triggered, this, [this, s] {
        if (OrtografiaLista *lista = m_ortografia.data())
            lista->ignora(s.parola);
    });
    azioni.append(ignora);
    auto *aggiungi = new QAction(QStringLiteral("Aggiungi al dizionario"), menu);
    aggiungi->setObjectName(QStringLiteral("aggiungi"));
    connect(aggiungi, &QAction::triggered, this, [this, s] {
        OrtografiaLista *lista = m_ortografia.data();
        Ortografia *ortografia = lista ? lista->ortografia() : nullptr;
        if (!ortografia)
            return;
        int errore = 0;
        if (!ortografia->aggiungi(s.parola, &errore))
            Messaggi::errore(this, messaggioDizionario(ortografia->dizionarioScuola(), errore));
    });
    azioni.append(aggiungi);
    auto *separaFine = new QAction(menu);
    separaFine->setSeparator(true);
    azioni.append(separaFine);
    menu->insertActions(primo, azioni);
    return menu;
}

void CasellaOrtografica::sostituisci(int indice, const QString &parola)
{
    // A reference into the list that insert() replaces through textChanged: nothing may read s
    // after it.
    const auto &s = m_sconosciute.at(indice);
    // Through the line edit's own editing: its undo, its limit of characters and its signals.
    setSelection(s.inizio, s.lunghezza);
    insert(parola);
}

void CasellaOrtografica::contextMenuEvent(QContextMenuEvent *evento)
{
    // Opened from the keyboard, the menu concerns the word at the cursor, wherever the mouse is.
    const int posizione = evento->reason() == QContextMenuEvent::Mouse
                              ? cursorPositionAt(evento->pos())
                              : cursorPosition();
    std::unique_ptr<QMenu> menu(menuPer(posizione));
    menu->exec(evento->globalPos());
}

bool CasellaOrtografica::mostraSuggerimenti()
{
    if (m_sconosciute.isEmpty())
        return false;
    // Stays 0 when no word ends at or after the cursor: with words at 0-3 and 10-14, a cursor at 5
    // picks the second and one at 20 goes back to the first.
    int indice = 0;
    for (int i = 0; i < m_sconosciute.size(); ++i)
        if (m_sconosciute.at(i).inizio + m_sconosciute.at(i).lunghezza >= cursorPosition()) {
            indice = i;
            break;
        }
    const Ortografia::Sconosciuta s = m_sconosciute.at(indice);
    setSelection(s.inizio, s.lunghezza);
    std::unique_ptr<QMenu> menu(menuPer(s.inizio));
    const QRect cursore = cursorRect();
    // Measured after the selection, which can scroll the text.
    menu->exec(mapToGlobal(QPoint(int(xDi(s.inizio)), cursore.bottom())));
    return true;
}

void CasellaOrtografica::keyPressEvent(QKeyEvent *evento)
{
    // With the spelling on, F7 is taken even when no word is underlined; otherwise it goes on to
    // the line edit.
    if (evento->key() == Qt::Key_F7 && evento->modifiers() == Qt::NoModifier && m_ortografia &&
        m_ortografia->attiva()) {
        mostraSuggerimenti();
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

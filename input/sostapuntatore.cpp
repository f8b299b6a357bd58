#include "sostapuntatore.h"

#include "anellososta.h"
#include "cartaportata.h"
#include "platform/etichetta.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

SostaPuntatore::SostaPuntatore(QWidget *superficie, int durataMs, const QColor &colore)
    : QObject(superficie), m_superficie(superficie), m_durata(std::max(1, durataMs)),
      m_anello(new AnelloSosta(colore, superficie->window())),
      m_portata(new CartaPortata(superficie->window())), m_battito(new QTimer(this))
{
    m_cronometro.start();
    m_partenza = QCursor::pos();
    m_battito->setInterval(kBattitoMs);
    connect(m_battito, &QTimer::timeout, this, &SostaPuntatore::tick);
    // The window's own events: the window exists only once the screen is shown, so it is
    // recognised when an event comes.
    qApp->installEventFilter(this);
}

void SostaPuntatore::impostaRuolo(QWidget *w, Ruolo ruolo)
{
    m_ruoli.insert(w, ruolo);
    connect(w, &QObject::destroyed, this, [this, w] { m_ruoli.remove(w); });
}

qint64 SostaPuntatore::adesso() const { return m_orologio ? m_orologio() : m_cronometro.elapsed(); }

QWidget *SostaPuntatore::finestra() const { return m_superficie->window(); }

double SostaPuntatore::avanzamento() const
{
    if (!m_luogo.valido())
        return 0;
    return std::clamp(double(adesso() - m_inizio) / m_durata, 0.0, 1.0);
}

QWidget *SostaPuntatore::sceltaSotto(bool bersagli) const
{
    // The nearest control under the pointer, up to the surface, that is a choice now: with a
    // card carried only a target is one, otherwise a card or anything that clicks.
    for (QWidget *w = finestra()->childAt(m_posizione); w && w != m_superficie;
         w = w->parentWidget()) {
        if (w->isWindow())
            return nullptr;
        if (!w->isEnabled() || !w->isVisible())
            continue;
        const auto ruolo = m_ruoli.constFind(w);
        if (ruolo != m_ruoli.cend()) {
            if ((*ruolo == Ruolo::Bersaglio) == bersagli)
                return w;
            continue;
        }
        if (!bersagli && (qobject_cast<QAbstractButton *>(w) || qobject_cast<Etichetta *>(w)))
            return w;
    }
    return nullptr;
}

QAction *SostaPuntatore::voceSotto() const
{
    QMenuBar *barra = m_barra.data();
    if (!barra || !barra->isVisible() || finestra()->childAt(m_posizione) != barra)
        return nullptr;
    QAction *voce = barra->actionAt(barra->mapFrom(finestra(), m_posizione));
    if (!voce || voce->menu() || voce->isSeparator() || !voce->isEnabled() || !voce->isVisible())
        return nullptr;
    return voce;
}

bool SostaPuntatore::bloccata() const
{
    // A modal window of its own (a message box) is over the screen: that window's dwell is its
    // own.
    const QWidget *modale = QApplication::activeModalWidget();
    return m_fermoDallApertura || (modale && modale != finestra());
}

bool SostaPuntatore::suEsaurita() const
{
    const QWidget *e = m_esaurita.data();
    if (!e || !e->isVisible())
        return false;
    return e->rect().contains(e->mapFrom(finestra(), m_posizione));
}

void SostaPuntatore::valuta()
{
    if (m_esaurita && !suEsaurita())
        m_esaurita.clear();
    QAction *voce = m_dentro ? voceSotto() : nullptr;
    if (m_voceEsaurita && m_voceEsaurita != voce)
        m_voceEsaurita.clear();
    Luogo luogo;
    if (m_dentro && !bloccata() && voce && !m_carta) {
        if (voce != m_voceEsaurita)
            luogo.voce = voce;
    } else if (m_dentro && !bloccata() && !m_esaurita && m_superficie->isVisible()) {
        // On the surface only: the menu bar and the panels over it are the teacher's.
        QWidget *sotto = finestra()->childAt(m_posizione);
        const bool sullaSuperficie =
            sotto && (sotto == m_superficie || m_superficie->isAncestorOf(sotto));
        if (sullaSuperficie || m_carta) {
            luogo.scelta = sullaSuperficie ? sceltaSotto(m_carta != nullptr) : nullptr;
            if (!luogo.scelta && m_carta) {
                luogo.altrove = true;
                // Still where it came to rest, or resting anew.
                const bool fermo =
                    m_luogo.altrove &&
                    (m_posizione - m_luogo.ancora).manhattanLength() <= kRaggioQuiete;
                luogo.ancora = fermo ? m_luogo.ancora : m_posizione;
            }
        }
    }
    const bool stesso = luogo.scelta ? luogo.scelta == m_luogo.scelta
                        : luogo.voce
                            ? luogo.voce == m_luogo.voce
                            : luogo.altrove && m_luogo.altrove && luogo.ancora == m_luogo.ancora;
    if (!stesso)
        m_inizio = adesso();
    m_luogo = luogo;
    if (m_luogo.valido() || m_carta) {
        if (!m_battito->isActive())
            m_battito->start();
    } else {
        m_battito->stop();
    }
    ridisegna();
}

void SostaPuntatore::tick()
{
    valuta();
    if (m_luogo.valido() && adesso() - m_inizio >= m_durata)
        completa();
}

void SostaPuntatore::completa()
{
    const Luogo luogo = std::exchange(m_luogo, Luogo{});
    if (QAction *voce = luogo.voce) {
        m_voceEsaurita = voce;
        voce->trigger();
    } else if (luogo.altrove) {
        // Dwelt on nothing: the card goes back where it stands, and what lies under the pointer
        // waits for the pointer to leave it.
        m_carta.clear();
        m_esaurita = sceltaSotto(false);
    } else if (QWidget *scelta = luogo.scelta) {
        m_esaurita = scelta;
        const auto ruolo = m_ruoli.constFind(scelta);
        if (ruolo != m_ruoli.cend() && *ruolo == Ruolo::Carta) {
            m_carta = scelta;
            m_presa = scelta->mapFrom(finestra(), m_posizione);
            m_immagineCarta = scelta->grab();
        } else if (ruolo != m_ruoli.cend() && *ruolo == Ruolo::Bersaglio) {
            QWidget *carta = std::exchange(m_carta, nullptr);
            if (carta)
                Q_EMIT deposta(carta, scelta);
        } else {
            clicca(scelta);
        }
    }
    // The selection may have closed the screen.
    valuta();
}

void SostaPuntatore::clicca(QWidget *scelta)
{
    if (auto *b = qobject_cast<QAbstractButton *>(scelta)) {
        b->click();
        return;
    }
    // A press and a release where the pointer stands, as a click with the mouse.
    const QPointF dove = scelta->mapFrom(finestra(), m_posizione);
    const QPointF globale = scelta->mapToGlobal(dove);
    const QPointer<QWidget> bersaglio = scelta;
    QMouseEvent giu(QEvent::MouseButtonPress, dove, globale, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(scelta, &giu);
    if (!bersaglio)
        return;
    QMouseEvent su(QEvent::MouseButtonRelease, dove, globale, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(bersaglio.data(), &su);
}

void SostaPuntatore::ridisegna()
{
    // The card carried first, the ring over it: the ring stays clear on the card's picture.
    if (m_carta)
        m_portata->mostra(m_immagineCarta, m_posizione - m_presa);
    else
        m_portata->nascondi();
    StatoAnello stato;
    stato.anello = m_luogo.valido();
    stato.centro = m_posizione;
    stato.pieno = avanzamento();
    m_anello->mostra(stato);
}

bool SostaPuntatore::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    if (tipo == QEvent::WindowUnblocked && watched == finestra()) {
        // A modal window over the screen has closed, the pointer most likely where its button
        // was dwelt on: as on a screen just opened, nothing is dwelt on here until it moves.
        m_partenza = QCursor::pos();
        m_fermoDallApertura = true;
        valuta();
        return false;
    }
    if (tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonPress && tipo != QEvent::Enter &&
        tipo != QEvent::Leave)
        return false;
    if (!watched->isWindowType() || watched != finestra()->windowHandle())
        return false;
    switch (tipo) {
    case QEvent::Leave:
        m_dentro = false;
        break;
    case QEvent::MouseButtonPress:
        // The pupil clicked: the click is the selection; a card carried goes back.
        m_dentro = true;
        m_fermoDallApertura = false;
        m_posizione = static_cast<QMouseEvent *>(event)->position().toPoint();
        m_carta.clear();
        m_esaurita = sceltaSotto(false);
        m_voceEsaurita = voceSotto();
        break;
    default: {
        // Enter and MouseMove.
        const auto *e = static_cast<QSinglePointEvent *>(event);
        m_dentro = true;
        m_posizione = e->position().toPoint();
        if (m_fermoDallApertura &&
            (e->globalPosition().toPoint() - m_partenza).manhattanLength() > kRaggioQuiete)
            m_fermoDallApertura = false;
        break;
    }
    }
    valuta();
    return false;
}

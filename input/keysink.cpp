#include "keysink.h"

#include "core/sensore.h"
#include "tastitenuti.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

bool vicini(quint64 a, quint64 b) { return (a > b ? a - b : b - a) <= quint64(KeySink::kCoppiaMs); }

// A key event from the window system that a relay (the accessibility bridge) handed on without
// its time: it still carries the key's scan code, which no event the program makes up has.
bool inoltrato(const QKeyEvent *e) { return e->timestamp() == 0 && e->nativeScanCode() != 0; }

} // namespace

KeySink::KeySink(const QString &nome, QWidget *parent) : QWidget(parent), m_attesa(new QTimer(this))
{
    setObjectName(nome);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    resize(1, 1);
    m_attesa->setSingleShot(true);
    m_attesa->setTimerType(Qt::PreciseTimer);
    m_attesa->setInterval(kAttesaRilascioMs);
    connect(m_attesa, &QTimer::timeout, this, &KeySink::attesaFinita);
}

KeySink::~KeySink()
{
    // A release held back here will never be delivered: as far as anyone knows, the key is up.
    if (m_inAttesa)
        TastiTenuti::perApplicazione()->su(m_rilascio);
}

bool KeySink::event(QEvent *e)
{
    // Accepted, the override ends here: the key is delivered as a plain key press to the sink,
    // the shortcut map never sees it, and it does not climb to the window, whose QMenuBar
    // watches the override of a bare Alt to take the keyboard on its release.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void KeySink::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    if (!e->isAutoRepeat())
        pressione(Sensore::codiceTasto(e->key(), e->modifiers()), e->timestamp(),
                  !e->text().isEmpty(), inoltrato(e));
}

void KeySink::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    if (!e->isAutoRepeat())
        rilascio(Sensore::codiceTasto(e->key(), e->modifiers()), e->timestamp(), inoltrato(e));
}

void KeySink::pressione(int tasto, quint64 ora, bool carattere, bool inoltrato)
{
    const bool diSistema = ora != 0 || inoltrato;
    // The wait runs on the sink's own clock from the release's arrival; a relayed release's pair
    // is any press of its key within it, a timed release's one within kCoppiaMs of its time.
    if (m_inAttesa && m_rilascio == tasto && (m_rilascioInoltrato || vicini(ora, m_oraRilascio))) {
        // A repeat pair: the key never went up.
        m_inAttesa = false;
        m_attesa->stop();
        m_giu.insert(tasto, ora);
        if (diSistema)
            TastiTenuti::perApplicazione()->giu(tasto);
        return;
    }
    consegnaRilascio();
    // A key held since before this sink took the keyboard (the press that opened this screen or
    // box went to another sink) is no new press here until it has gone up.
    TastiTenuti *tenuti = TastiTenuti::perApplicazione();
    const bool daPrima = !m_giu.contains(tasto) && diSistema && tenuti->tenuto(tasto);
    if (daPrima)
        m_daPrima.insert(tasto);
    const bool giaGiu = m_giu.contains(tasto) || daPrima;
    m_giu.insert(tasto, ora);
    if (diSistema)
        tenuti->giu(tasto);
    if (!giaGiu)
        Q_EMIT premuto(tasto, carattere);
}

void KeySink::rilascio(int tasto, quint64 ora, bool inoltrato)
{
    consegnaRilascio();
    const auto giu = m_giu.constFind(tasto);
    if (!inoltrato && (ora == 0 || (giu != m_giu.cend() && vicini(ora, *giu)))) {
        m_giu.remove(tasto);
        TastiTenuti::perApplicazione()->su(tasto);
        if (!m_daPrima.remove(tasto))
            Q_EMIT rilasciato(tasto);
        return;
    }
    TastiTenuti::perApplicazione()->giu(tasto);
    m_inAttesa = true;
    m_rilascio = tasto;
    m_oraRilascio = ora;
    m_rilascioInoltrato = inoltrato;
    ++m_numeroRilascio;
    m_attesa->start();
}

void KeySink::attesaFinita()
{
    // The time is up, but a GUI thread kept busy past it may have the press waiting in its queue:
    // on the X11 platform each pass of the event loop runs the timers first and the window
    // system's events after them. So the release is delivered from the next pass, behind every
    // input that had come when the time ran out.
    const quint64 numero = m_numeroRilascio;
    QMetaObject::invokeMethod(
        this,
        [this, numero] {
            if (m_numeroRilascio == numero)
                consegnaRilascio();
        },
        Qt::QueuedConnection);
}

void KeySink::consegnaRilascio()
{
    if (!m_inAttesa)
        return;
    m_inAttesa = false;
    m_attesa->stop();
    const int tasto = m_rilascio;
    m_giu.remove(tasto);
    TastiTenuti::perApplicazione()->su(tasto);
    if (!m_daPrima.remove(tasto))
        Q_EMIT rilasciato(tasto);
}

void KeySink::focusOutEvent(QFocusEvent *e)
{
    // The releases of the keys down now go to another widget; whether a press seen after the
    // focus comes back is a new one, the application's record of the keys held tells.
    m_giu.clear();
    m_daPrima.clear();
    QWidget::focusOutEvent(e);
}

// Tab reaches the sink like any other key instead of moving the focus away from it.
bool KeySink::focusNextPrevChild(bool) { return false; }

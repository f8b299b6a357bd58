/*
 * Turns a push button into a recorder with two states. A click takes it from rest to waiting, when
 * it grabs keyboard and mouse so that its handlers also get what was meant for other widgets. A
 * candidate goes to `prova`, which goes on waiting if the switch is excluded and otherwise stores
 * it, ends the wait and emits `registrato`. The wait ends through `smetti`, which frees the grabs.
 * Presses handled while waiting leave marks, so that releases coming after the wait are not taken
 * for the button's own.
 */
#include "pulsantesensore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

PulsanteSensore::PulsanteSensore(const QString &didascalia, QWidget *parent)
    : QPushButton(parent), m_didascalia(didascalia)
{
    // With the mouse or Space `clicked` comes at the release, so the press that starts the wait is
    // over before the grabs and is not recorded itself.
    connect(this, &QPushButton::clicked, this, &PulsanteSensore::ascolta);
    mostra(m_sensore);
}

QString PulsanteSensore::testo(const Sensore &s)
{
    if (s.mouse()) {
        switch (s.pulsante()) {
        case Qt::LeftButton:
            return QStringLiteral("clic del mouse");
        case Qt::RightButton:
            return QStringLiteral("clic destro del mouse");
        case Qt::MiddleButton:
            return QStringLiteral("clic centrale del mouse");
        default:
            // Qt's buttons are single bits, so the position of the bit gives the number:
            // `Qt::BackButton` is 8, with three zero bits below it, and reads "pulsante 4".
            return QStringLiteral("clic del mouse (pulsante %1)")
                .arg(qCountTrailingZeroBits(quint32(s.pulsante())) + 1);
        }
    }
    if (s.tastierino()) {
        // As NumLock on gives it, which the switch is whatever NumLock's state.
        const QString tasto = QKeySequence(s.tasto()).toString(QKeySequence::NativeText);
        return (tasto.isEmpty() ? s.nome() : tasto) + QStringLiteral(" del tastierino");
    }
    switch (s.tasto()) {
    case Qt::Key_Space:
        return QStringLiteral("Spazio");
    case Qt::Key_Return:
        return QStringLiteral("Invio");
    case Qt::Key_Tab:
        return QStringLiteral("Tab");
    case Qt::Key_Backspace:
        return QStringLiteral("Backspace");
    case Qt::Key_Insert:
        return QStringLiteral("Ins");
    case Qt::Key_Delete:
        return QStringLiteral("Canc");
    case Qt::Key_Home:
        return QStringLiteral("Home");
    case Qt::Key_End:
        return QStringLiteral("Fine");
    case Qt::Key_PageUp:
        return QStringLiteral("Pagina su");
    case Qt::Key_PageDown:
        return QStringLiteral("Pagina giù");
    case Qt::Key_Left:
        return QStringLiteral("Freccia sinistra");
    case Qt::Key_Right:
        return QStringLiteral("Freccia destra");
    case Qt::Key_Up:
        return QStringLiteral("Freccia su");
    case Qt::Key_Down:
        return QStringLiteral("Freccia giù");
    // `rifiutato` keeps the modifiers and lock keys from being recorded, but the message that
    // refuses them needs their names.
    case Qt::Key_Shift:
        return QStringLiteral("Maiusc");
    case Qt::Key_Control:
        return QStringLiteral("Ctrl");
    case Qt::Key_Alt:
        return QStringLiteral("Alt");
    case Qt::Key_AltGr:
        return QStringLiteral("Alt Gr");
    case Qt::Key_CapsLock:
        return QStringLiteral("Bloc Maiusc");
    case Qt::Key_NumLock:
        return QStringLiteral("Bloc Num");
    case Qt::Key_Pause:
        return QStringLiteral("Pausa");
    default:
        break;
    }
    // Letters, digits, F-keys and the rest as the keyboard names them.
    const QString nome = QKeySequence(s.tasto()).toString(QKeySequence::NativeText);
    return nome.isEmpty() ? s.nome() : nome;
}

bool PulsanteSensore::rifiutato(int tasto)
{
    switch (tasto) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

void PulsanteSensore::scrivi(const QString &t)
{
    setText(t);
    setAccessibleName(m_didascalia + QStringLiteral(": ") + t);
}

// Sets the switch from outside, without `registrato`. A wait in progress is given up, and the
// exclusion is not checked here.
void PulsanteSensore::mostra(const Sensore &s)
{
    m_sensore = s;
    if (m_ascolto)
        smetti();
    scrivi(testo(s));
}

void PulsanteSensore::escludi(const Sensore &s, const QString &di)
{
    m_escluso = s;
    m_esclusoDi = di;
}

void PulsanteSensore::ascolta()
{
    m_ascolto = true;
    scrivi(QStringLiteral("Premi il tasto da usare"));
    grabKeyboard();
    grabMouse();
}

// Writes the text from `m_sensore`: a wait given up shows the old switch again, and whoever has a
// new one must store it before calling.
void PulsanteSensore::smetti()
{
    m_ascolto = false;
    releaseKeyboard();
    releaseMouse();
    scrivi(testo(m_sensore));
}

void PulsanteSensore::prova(const Sensore &s)
{
    if (m_escluso && *m_escluso == s) {
        // Still waiting: the teacher tries another key.
        scrivi(QStringLiteral("Già usato per «%1»").arg(m_esclusoDi));
        return;
    }
    m_sensore = s;
    smetti();
    // Emitted last, with the new switch stored and the grabs released, so a receiver finds the
    // button at rest.
    Q_EMIT registrato(s);
}

bool PulsanteSensore::event(QEvent *e)
{
    // While waiting, a key is the switch to record, never a shortcut or the menu bar's.
    if (m_ascolto && e->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as a plain press, which then reaches
        // `keyPressEvent`.
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}

void PulsanteSensore::keyPressEvent(QKeyEvent *e)
{
    if (!m_ascolto)
        return QPushButton::keyPressEvent(e);
    e->accept();
    if (e->isAutoRepeat())
        return;
    // Marked before the key is judged: Esc and a recorded key end the wait at once, and their
    // release comes when `m_ascolto` is already false.
    m_tastoDaIgnorare = e->key();
    if (e->key() == Qt::Key_Escape) {
        smetti();
        return;
    }
    if (rifiutato(e->key())) {
        // Still waiting: a modifier or a lock key would change the keys the pupil's screen gets.
        scrivi(QStringLiteral("«%1» non può essere un sensore: premi un altro tasto")
                   .arg(testo(*Sensore::diTasto(e->key()))));
        return;
    }
    // A key that gives no switch is passed over in silence and the wait goes on.
    if (const std::optional<Sensore> s =
            Sensore::diTasto(Sensore::codiceTasto(e->key(), e->modifiers())))
        prova(*s);
}

void PulsanteSensore::keyReleaseEvent(QKeyEvent *e)
{
    if (m_ascolto || (m_tastoDaIgnorare && e->key() == m_tastoDaIgnorare)) {
        // The releases of an auto-repeating key leave the mark in place; only letting the key go
        // clears it.
        if (!e->isAutoRepeat())
            m_tastoDaIgnorare = 0;
        e->accept();
        return;
    }
    QPushButton::keyReleaseEvent(e);
}

void PulsanteSensore::mousePressEvent(QMouseEvent *e)
{
    if (!m_ascolto)
        return QPushButton::mousePressEvent(e);
    e->accept();
    const QPoint qui = e->position().toPoint();
    // The grab brings clicks from outside too, in the button's own coordinates: one just left of
    // it has a negative x.
    if (!rect().contains(qui)) {
        // The teacher clicked elsewhere: the wait is given up and the click reaches what it was
        // meant for, its release after it.
        smetti();
        QWidget *finestra = window();
        QWidget *sotto = finestra->childAt(mapTo(finestra, qui));
        // No child widget lies there, as on the window's bare background: the wait is over and the
        // click goes no further.
        if (!sotto)
            return;
        // Kept before the press is sent, because the press may destroy the widget; the guarded
        // pointer is then null and no release is passed on.
        m_clicAltrove = sotto;
        QMouseEvent copia(e->type(), sotto->mapFromGlobal(e->globalPosition()), e->globalPosition(),
                          e->button(), e->buttons(), e->modifiers());
        QApplication::sendEvent(sotto, &copia);
        return;
    }
    // Marked before `prova`, which may end the wait while the button is still held down.
    m_rilascioMouseDaIgnorare = true;
    if (const std::optional<Sensore> s = Sensore::diPulsante(e->button()))
        prova(*s);
}

void PulsanteSensore::mouseReleaseEvent(QMouseEvent *e)
{
    if (QWidget *altrove = m_clicAltrove.data()) {
        // Cleared before sending, so the release is passed on once even if the widget's answer to
        // it brings more mouse events here.
        m_clicAltrove.clear();
        e->accept();
        QMouseEvent copia(e->type(), altrove->mapFromGlobal(e->globalPosition()),
                          e->globalPosition(), e->button(), e->buttons(), e->modifiers());
        QApplication::sendEvent(altrove, &copia);
        return;
    }
    if (m_ascolto || m_rilascioMouseDaIgnorare) {
        m_rilascioMouseDaIgnorare = false;
        e->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(e);
}

void PulsanteSensore::focusOutEvent(QFocusEvent *e)
{
    // Another window took the keys: the wait is given up. Within the screen the grab keeps
    // them here.
    if (m_ascolto && e->reason() == Qt::ActiveWindowFocusReason)
        smetti();
    QPushButton::focusOutEvent(e);
}

void PulsanteSensore::hideEvent(QHideEvent *e)
{
    // A hidden button still holding the grabs would keep keys and clicks from the screen shown
    // next.
    if (m_ascolto)
        smetti();
    QPushButton::hideEvent(e);
}

// Tab is a key to record like any other while the button waits.
bool PulsanteSensore::focusNextPrevChild(bool next)
{
    return m_ascolto ? false : QPushButton::focusNextPrevChild(next);
}

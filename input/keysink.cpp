#include "keysink.h"

#include <QKeyEvent>

KeySink::KeySink(const QString &nome, QWidget *parent) : QWidget(parent)
{
    setObjectName(nome);
    setAccessibleName(nome);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    resize(1, 1);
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
    if (e->isAutoRepeat())
        return;
    Q_EMIT premuto(e->key(), !e->text().isEmpty());
}

void KeySink::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    if (e->isAutoRepeat())
        return;
    Q_EMIT rilasciato(e->key());
}

// Tab reaches the sink like any other key instead of moving the focus away from it.
bool KeySink::focusNextPrevChild(bool) { return false; }

/*
 * Builds each message box in one helper, mostra, which waits until the user answers; the public
 * functions choose the icon, the buttons and the default. The two questions differ only in the
 * button that Enter presses.
 */
#include "messaggi.h"

#include <QMessageBox>

namespace Messaggi {

namespace {
const QString titolo() { return QStringLiteral("Lessivo"); }

// The texts name what users typed (a pupil, a list, a sentence): shown as written, never as
// rich text.
QMessageBox::StandardButton mostra(QWidget *parent, QMessageBox::Icon icona, const QString &testo,
                                   QMessageBox::StandardButtons pulsanti,
                                   QMessageBox::StandardButton predefinito)
{
    QMessageBox box(icona, titolo(), testo, pulsanti, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(predefinito);
    // exec() returns the standard button pressed as an int, hence the cast.
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

void errore(QWidget *parent, const QString &testo)
{
    mostra(parent, QMessageBox::Critical, testo, QMessageBox::Ok, QMessageBox::Ok);
}

void informazione(QWidget *parent, const QString &testo)
{
    mostra(parent, QMessageBox::Information, testo, QMessageBox::Ok, QMessageBox::Ok);
}

bool domanda(QWidget *parent, const QString &testo)
{
    // True only for Yes: leaving the box with Escape counts as No.
    return mostra(parent, QMessageBox::Question, testo, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

bool domandaPerdita(QWidget *parent, const QString &testo)
{
    return mostra(parent, QMessageBox::Question, testo, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::No) == QMessageBox::Yes;
}

} // namespace Messaggi

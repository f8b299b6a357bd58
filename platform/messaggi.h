#pragma once
// The message boxes of the program: failures with the error icon, an OK button and the title
// "Lessivo"; questions with the question icon and Yes/No.

class QString;
class QWidget;

namespace Messaggi {

void errore(QWidget *parent, const QString &testo);
void informazione(QWidget *parent, const QString &testo);
bool domanda(QWidget *parent, const QString &testo);
// A question whose Yes throws work away: No is the default button, so that an Enter meant for
// the screen behind does not discard it.
bool domandaPerdita(QWidget *parent, const QString &testo);

} // namespace Messaggi

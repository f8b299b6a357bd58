#include "messaggi.h"

#include <QMessageBox>

namespace Messaggi {

namespace {
const QString titolo() { return QStringLiteral("Lessivo"); }
} // namespace

void errore(QWidget *parent, const QString &testo)
{
    QMessageBox::critical(parent, titolo(), testo, QMessageBox::Ok);
}

void informazione(QWidget *parent, const QString &testo)
{
    QMessageBox::information(parent, titolo(), testo, QMessageBox::Ok);
}

bool domanda(QWidget *parent, const QString &testo)
{
    return QMessageBox::question(parent, titolo(), testo, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool domandaPerdita(QWidget *parent, const QString &testo)
{
    return QMessageBox::question(parent, titolo(), testo, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace Messaggi

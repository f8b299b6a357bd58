/*
 * Passes the path to the desktop only when it names an existing file, so folders are ignored.
 */
#include "apridocumento.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>

void ApriDocumento(QWidget *owner, const QString &percorso)
{
    Q_UNUSED(owner);
    if (!QFileInfo(percorso).isFile())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

#pragma once
// Opens a document with the application the desktop associates with it.

class QString;
class QWidget;

// Every failure (a missing file, no associated application, a refused request) is ignored.
void ApriDocumento(QWidget *owner, const QString &percorso);

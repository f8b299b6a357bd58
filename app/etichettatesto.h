#pragma once
// A plain text label of the shell's screens, named for screen readers by its text.

#include <QLabel>

QLabel *etichettaTesto(const QString &testo, const QFont &font, QWidget *parent);

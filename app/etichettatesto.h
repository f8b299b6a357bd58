#pragma once
// A plain text label of the shell's screens: a screen reader reads its text, and an empty one as
// "vuoto".

#include <QLabel>

QLabel *etichettaTesto(const QString &testo, const QFont &font, QWidget *parent);

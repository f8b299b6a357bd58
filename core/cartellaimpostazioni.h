#pragma once
// The settings folder shared with the maker's other programs, and its read-me file, whose
// presence tells start-up that the folder exists.

#include <QByteArray>
#include <QString>

constexpr const char *kFileLeggimi = "leggimi.txt";

QByteArray testoLeggimi();
// Creates the folder, open to every user of the machine (mode 1777, like /tmp), and writes the
// read-me (mode 0666); false when either failed (start-up goes on).
bool CreaCartellaImpostazioni(const QString &cartella);

/*
 * Sorts its own copy of the list, with one Italian collator for both keys whatever the system's
 * language.
 */
#include "ordinealunni.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

QList<Alunno> alunniPerNome(QList<Alunno> alunni)
{
    QCollator italiano{QLocale(QLocale::Italian, QLocale::Italy)};
    italiano.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "2" comes before "10".
    italiano.setNumericMode(true);
    std::stable_sort(alunni.begin(), alunni.end(), [&](const Alunno &a, const Alunno &b) {
        if (const int n = italiano.compare(a.nome, b.nome))
            return n < 0;
        return italiano.compare(a.classe, b.classe) < 0;
    });
    return alunni;
}

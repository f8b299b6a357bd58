#pragma once
// The order in which the screens list the pupils: by name as a child looks for it (letters
// before case and accents, "Élia" among the E), then by class for two of the same name.

#include "archivio/alunno.h"

#include <QList>

QList<Alunno> alunniPerNome(QList<Alunno> alunni);

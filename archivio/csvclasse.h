#pragma once
// "La classe" as a CSV file, as the pupil's results are exported: a heading line, then one line
// per pupil, in the table's order; for each exercise and for the total the sentences done, the
// share right at the first try (a percentage with a decimal comma) and the trend against the
// period before, in words. A pupil who did not work has empty cells and no sentences.

#include "archivio/tabellaclasse.h"

#include <QByteArray>

QByteArray testoCsvClasse(const TabellaClasse &tabella);

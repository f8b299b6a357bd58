#pragma once
// The note under the teacher's progress views on a school's server: the sentences done that
// have not reached it yet, and so are missing from the view, on this PC and on the others.

#include "archivio/postazione.h"

#include <QList>
#include <QString>

// "" when nothing waits; otherwise the note, on a line of its own.
QString notaInAttesa(int suQuesto, const QList<PostazioneInAttesa> &altri);

#pragma once
// "Alunni" as the navigator opens it, outside the navigator: on a store of its own that goes with
// the screen, and given a new one when the teacher chooses another on "Server della scuola…", as
// the navigator does.

#include "app/formalunni.h"
#include "archivio/archivio.h"
#include "core/statoapplicazione.h"

#include <QObject>
#include <memory>

inline FormAlunni *nuoviAlunni(StatoApplicazione &stato)
{
    auto archivio = std::make_unique<Archivio>(stato.cartellaImpostazioni);
    auto *f = new FormAlunni(stato, *archivio);
    archivio.release()->setParent(f);
    QObject::connect(f, &FormAlunni::archivioCambiato, f, [f, &stato] {
        // The old store goes with the screen; the new one is read now.
        f->usaArchivio(*new Archivio(stato.cartellaImpostazioni, f));
    });
    return f;
}

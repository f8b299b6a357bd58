#pragma once
// A store's test case run on the school's server (LESSIVO_PROVA_MOTORE=server): the settings
// folder names a new database of its own, so that `Archivio(cartella)` reaches it.

#include "archivio/scuola.h"
#include "helpers/serverprova.h"

#include <QTemporaryDir>
#include <memory>

namespace ServerProva {

inline bool motoreServer() { return qEnvironmentVariable("LESSIVO_PROVA_MOTORE") == u"server"; }

class CartellaSuServer
{
  public:
    // False when the server is needed and missing (the caller skips) or cannot be prepared.
    // By default the database is the school's, prepared by its script, and the PC logs in as
    // the PCs' role.
    bool prepara(const QString &cartellaImpostazioni,
                 Preparazione preparazione = Preparazione::Scuola)
    {
        if (!motoreServer())
            return true;
        if (!disponibile())
            return false;
        m_servizi = std::make_unique<QTemporaryDir>();
        ImpostazioniScuola scuola;
        scuola.servizio = nuovoServizio(m_servizi->path(), preparazione);
        QString motivo;
        return !scuola.servizio.isEmpty() && scuola.salva(cartellaImpostazioni, &motivo);
    }
    ~CartellaSuServer()
    {
        if (m_servizi)
            ripristinaServizi();
    }

  private:
    std::unique_ptr<QTemporaryDir> m_servizi;
};

} // namespace ServerProva

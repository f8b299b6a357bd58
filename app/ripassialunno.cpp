#include "ripassialunno.h"

#include "archivio/archivio.h"
#include "core/statoapplicazione.h"

RipassiAlunno::RipassiAlunno(StatoApplicazione &stato, QObject *parent)
    : QObject(parent), m_stato(stato)
{}

RipassiAlunno::~RipassiAlunno() = default;

void RipassiAlunno::usaArchivio(Archivio *archivio) { m_archivio = archivio; }

Ripasso *RipassiAlunno::ripassoDi(const QString &lista)
{
    if (!m_stato.alunnoAlLavoro() || !m_stato.accesso.RipassoFrasiSbagliate)
        return nullptr;
    if (m_stato.alunno != m_alunno) {
        m_liste.clear();
        m_alunno = m_stato.alunno;
    }
    std::unique_ptr<Ripasso> &ripasso = m_liste[lista];
    if (!ripasso) {
        ripasso = std::make_unique<Ripasso>(m_stato.casuale);
        // Boxes that cannot be read start empty: the pupil works on, and the store tells the
        // teacher of its fault as it does for the turns.
        if (m_archivio)
            ripasso->impostaStato(m_archivio->scatole(m_stato.alunno, lista)
                                      .value_or(QHash<QString, ScatolaFrase>{}));
    }
    return ripasso.get();
}

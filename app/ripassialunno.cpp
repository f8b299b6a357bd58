#include "ripassialunno.h"

#include "core/statoapplicazione.h"

RipassiAlunno::RipassiAlunno(StatoApplicazione &stato, QObject *parent)
    : QObject(parent), m_stato(stato)
{}

RipassiAlunno::~RipassiAlunno() = default;

Ripasso *RipassiAlunno::ripassoDi(const QString &lista)
{
    if (!m_stato.alunnoAlLavoro() || !m_stato.accesso.RipassoFrasiSbagliate)
        return nullptr;
    if (m_stato.alunno != m_alunno) {
        m_liste.clear();
        m_alunno = m_stato.alunno;
    }
    std::unique_ptr<Ripasso> &ripasso = m_liste[lista];
    if (!ripasso)
        ripasso = std::make_unique<Ripasso>(m_stato.casuale);
    return ripasso.get();
}

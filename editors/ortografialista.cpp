/*
 * Joins a shared Ortografia with the words ignored in one list, and signals whenever either may
 * change the result. The speller is held through a QPointer, so after its destruction the checks
 * simply find nothing.
 */
#include "ortografialista.h"

#include "paroleitaliane.h"

void OrtografiaLista::impostaOrtografia(Ortografia *ortografia)
{
    if (ortografia == m_ortografia)
        return;
    // Without this, the previous speller would go on triggering cambiata after being replaced.
    disconnect(m_connessione);
    m_ortografia = ortografia;
    if (ortografia)
        m_connessione =
            connect(ortografia, &Ortografia::dizionarioCambiato, this, &OrtografiaLista::cambiata);
    Q_EMIT cambiata();
}

void OrtografiaLista::ignora(const QString &parola)
{
    // Stored normalised, the form in which Ortografia looks ignored words up.
    m_ignorate.insert(ParoleItaliane::normale(parola));
    Q_EMIT cambiata();
}

void OrtografiaLista::dimenticaIgnorate()
{
    if (m_ignorate.isEmpty())
        return;
    m_ignorate.clear();
    Q_EMIT cambiata();
}

bool OrtografiaLista::attiva() const
{
    const Ortografia *o = m_ortografia.data();
    return o != nullptr && o->disponibile();
}

QList<Ortografia::Sconosciuta> OrtografiaLista::sconosciute(const QString &testo) const
{
    const Ortografia *o = m_ortografia.data();
    if (o == nullptr || !o->disponibile())
        return {};
    return o->sconosciute(testo, m_ignorate);
}

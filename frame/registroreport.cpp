/*
 * Accumulates the report in one string; a new title discards the earlier lines.
 */
#include "registroreport.h"

void RegistroReport::scriviTitolo(const QString &titolo)
{
    m_testo = titolo + QStringLiteral("\r\n");
    m_righe = 0;
}

void RegistroReport::aggiungi(const QString &riga)
{
    m_testo += QStringLiteral("\r\n");
    m_testo += riga;
    ++m_righe;
}

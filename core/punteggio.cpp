/*
 * Counts right and wrong answers, signalling cambiato after each call, even when a count already
 * at 32767 stays where it is.
 */
#include "punteggio.h"

namespace {
qint16 piuUno(qint16 v) { return v < 32767 ? static_cast<qint16>(v + 1) : v; }
} // namespace

Punteggio::Punteggio(QObject *parent) : QObject(parent) {}

void Punteggio::contaGiusto()
{
    m_esatti = piuUno(m_esatti);
    Q_EMIT cambiato();
}

void Punteggio::contaErrato()
{
    m_errati = piuUno(m_errati);
    Q_EMIT cambiato();
}

void Punteggio::azzera()
{
    m_esatti = 0;
    m_errati = 0;
    Q_EMIT cambiato();
}

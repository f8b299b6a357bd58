#include "lettorecampi.h"

#include <utility>

LettoreCampi::LettoreCampi(QString testo) : m_testo(pulito(std::move(testo))) {}

QString LettoreCampi::pulito(QString testo)
{
    testo.remove(QChar(u'\0'));
    const qsizetype n = testo.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (c.isHighSurrogate() && i + 1 < n && testo.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            testo[i] = QChar::ReplacementCharacter;
    }
    return testo;
}

namespace {
bool eFineRiga(QChar c) { return c == u'\r' || c == u'\n'; }
bool eSeparatore(QChar c) { return c == u',' || eFineRiga(c); }
} // namespace

QString LettoreCampi::prossimo()
{
    const qsizetype n = m_testo.size();
    while (m_pos < n && (m_testo.at(m_pos) == u' ' || m_testo.at(m_pos) == u'\t'))
        ++m_pos;
    if (m_pos >= n)
        return {};

    QString campo;
    if (m_testo.at(m_pos) == u'"') {
        // A field cannot hold a line break: a quote left open ends with its line, so that one
        // stray quote does not swallow the rest of the list.
        qsizetype fine = m_pos + 1;
        while (fine < n && m_testo.at(fine) != u'"' && !eFineRiga(m_testo.at(fine)))
            ++fine;
        campo = m_testo.mid(m_pos + 1, fine - m_pos - 1);
        m_pos = fine;
        if (m_pos < n && m_testo.at(m_pos) == u'"') {
            ++m_pos;
            // What stands between the closing quote and the separator is not part of any field.
            while (m_pos < n && !eSeparatore(m_testo.at(m_pos)))
                ++m_pos;
        }
    } else {
        const qsizetype inizio = m_pos;
        while (m_pos < n && !eSeparatore(m_testo.at(m_pos)))
            ++m_pos;
        campo = m_testo.mid(inizio, m_pos - inizio);
    }

    if (m_pos < n) {
        const QChar separatore = m_testo.at(m_pos++);
        if (separatore == u'\r' && m_pos < n && m_testo.at(m_pos) == u'\n')
            ++m_pos;
    }
    return campo;
}

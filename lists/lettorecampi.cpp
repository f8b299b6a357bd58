#include "lettorecampi.h"

#include <utility>

FieldReader::FieldReader(QString text) : m_text(std::move(text)) {}

namespace {
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool isSeparator(QChar c) { return c == u',' || isLineEnd(c); }
} // namespace

QString FieldReader::next()
{
    const qsizetype n = m_text.size();
    while (m_pos < n && (m_text.at(m_pos) == u' ' || m_text.at(m_pos) == u'\t'))
        ++m_pos;
    if (m_pos >= n)
        return {};

    QString field;
    if (m_text.at(m_pos) == u'"') {
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        if (close < 0) {
            field = m_text.mid(m_pos + 1);
            m_pos = n;
            return field;
        }
        field = m_text.mid(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        // What stands between the closing quote and the separator is not part of any field.
        while (m_pos < n && !isSeparator(m_text.at(m_pos)))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && !isSeparator(m_text.at(m_pos)))
            ++m_pos;
        field = m_text.mid(start, m_pos - start);
    }

    if (m_pos < n) {
        const QChar sep = m_text.at(m_pos++);
        if (sep == u'\r' && m_pos < n && m_text.at(m_pos) == u'\n')
            ++m_pos;
    }
    return field;
}

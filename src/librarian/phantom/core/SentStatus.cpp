/*
 * Records the last audition's name and send time, and empties the status text once ShowMs have
 * passed; remaining tells a caller when to tick next.
 */
#include "librarian/phantom/core/SentStatus.h"

#include <algorithm>

void SentStatus::sent(const QString &name, qint64 now)
{
    m_text = QStringLiteral("Sent: ") + name;
    m_sentAt = now;
    m_waiting = true;
}

bool SentStatus::tick(qint64 now)
{
    if (!m_waiting || remaining(now) > 0)
        return false;
    m_text.clear();
    m_waiting = false;
    return true;
}

qint64 SentStatus::remaining(qint64 now) const
{
    return m_waiting ? std::max<qint64>(0, m_sentAt + ShowMs - now) : 0;
}

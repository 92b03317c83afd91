#include "midi/core/EditBufferRefresh.h"

void EditBufferRefresh::changed(qint64 now)
{
    m_changed = true;
    m_changedAt = now;
}

void EditBufferRefresh::replied()
{
    m_asked = false;
}

void EditBufferRefresh::tick(qint64 now)
{
    // A lost answer must not stop the next change from being asked for.
    if (m_asked && now - m_askedAt >= ReplyWaitMs)
        m_asked = false;
    if (!m_changed || m_asked || now - m_changedAt < SettleMs)
        return;
    m_changed = false;
    m_asked = true;
    m_askedAt = now;
    if (m_ask)
        m_ask();
}

void EditBufferRefresh::reset()
{
    m_changed = m_asked = false;
    m_changedAt = m_askedAt = 0;
}

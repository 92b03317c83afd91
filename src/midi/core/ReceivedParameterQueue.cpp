/*
 * A ring buffer over m_entries. m_first is the oldest slot and m_count the length, and slot
 * indices wrap modulo Capacity.
 */
#include "midi/core/ReceivedParameterQueue.h"

void ReceivedParameterQueue::Add(int parameter, int value)
{
    append({parameter, value, false});
}

void ReceivedParameterQueue::AddSelection(int bank, int program)
{
    // Only consecutive selections merge. A selection after an NRPN pair is appended, so the pair
    // is still applied before it.
    if (m_count > 0 && isSelection(m_count - 1)) {
        Entry &last = m_entries[(m_first + m_count - 1) % Capacity];
        last.a = bank;
        last.b = program;
        return;
    }
    append({bank, program, true});
}

void ReceivedParameterQueue::Remove()
{
    if (m_count == 0)
        return;
    // Advancing m_first wraps from slot 2000 to slot 0.
    m_first = (m_first + 1) % Capacity;
    --m_count;
}

void ReceivedParameterQueue::Clear()
{
    m_first = 0;
    m_count = 0;
}

void ReceivedParameterQueue::append(const Entry &entry)
{
    // When the queue is full, the new entry is dropped, not the oldest.
    if (m_count == Capacity)
        return;
    m_entries[(m_first + m_count) % Capacity] = entry;
    ++m_count;
}

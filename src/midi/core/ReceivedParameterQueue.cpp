#include "midi/core/ColClass.h"

void ColClass::Add(int parameter, int value)
{
    append({parameter, value, false});
}

void ColClass::AddSelection(int bank, int program)
{
    if (m_count > 0 && isSelection(m_count - 1)) {
        Entry &last = m_entries[(m_first + m_count - 1) % Capacity];
        last.a = bank;
        last.b = program;
        return;
    }
    append({bank, program, true});
}

void ColClass::Remove()
{
    if (m_count == 0)
        return;
    m_first = (m_first + 1) % Capacity;
    --m_count;
}

void ColClass::Clear()
{
    m_first = 0;
    m_count = 0;
}

void ColClass::append(const Entry &entry)
{
    if (m_count == Capacity)
        return;
    m_entries[(m_first + m_count) % Capacity] = entry;
    ++m_count;
}

/*
 * Filters what reaches the instrument from the controller keyboard and from the virtual input.
 * fromController keeps channel messages, and with clock on, messages whose status is above F0.
 * VirtualInput::take passes everything except sysex through that same filter. It gathers sysex
 * pieces in m_sysex until the collected bytes end with F7.
 */
#include "midi/ports/MidiThru.h"

namespace MidiThru {

namespace {

constexpr quint8 SysexStart = 0xF0;
constexpr quint8 SysexEnd = 0xF7;
// Once a collection grows past 65536 bytes it is thrown away.
constexpr qsizetype SysexLimit = 64 * 1024;

// Callers check for an empty message before calling this.
quint8 statusOf(const QByteArray &message)
{
    return static_cast<quint8>(message.at(0));
}

bool isChannelMessage(quint8 status)
{
    // Covers 0x80 to 0xEF: 0x93 (note on) passes, 0xF8 does not.
    return status >= 0x80 && status < SysexStart;
}

}

QByteArray fromController(const QByteArray &message, bool clockOn)
{
    if (message.isEmpty())
        return {};
    const quint8 status = statusOf(message);
    if (isChannelMessage(status))
        return message;
    if (status > SysexStart && clockOn)
        return message;
    return {};
}

QByteArray VirtualInput::take(const QByteArray &message, bool clockOn, bool sysexOn)
{
    // All but system exclusive passes as from a controller; so does everything while it is off.
    if (!sysexOn || message.isEmpty() || statusOf(message) > SysexStart || isChannelMessage(statusOf(message)))
        return fromController(message, clockOn);
    // A new F0 replaces any unfinished collection.
    if (statusOf(message) == SysexStart)
        m_sysex = message;
    else if (!m_sysex.isEmpty())
        m_sysex += message; // the rest of a message split into pieces
    if (m_sysex.size() > SysexLimit)
        m_sysex.clear();
    // The message is not finished until its last byte is F7.
    if (m_sysex.isEmpty() || static_cast<quint8>(m_sysex.back()) != SysexEnd)
        return {};
    const QByteArray complete = m_sysex;
    m_sysex.clear();
    return complete;
}

}

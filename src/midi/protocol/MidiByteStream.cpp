/*
 * A MIDI parser whose state persists across feed calls. feed sorts each byte into a status or a
 * data byte. takeStatus emits real-time bytes at once, finishes or drops an open sysex, and sets
 * how many data bytes to expect. takeData grows the sysex or fills m_message, emits it when full,
 * and keeps the status byte for running status.
 */
#include "midi/protocol/MidiByteStream.h"

namespace {

constexpr unsigned char SysexStart = 0xF0;
constexpr unsigned char SysexEnd = 0xF7;
constexpr unsigned char FirstRealTime = 0xF8;
// Statuses below F0 are channel statuses, the only ones that allow running status.
constexpr unsigned char FirstSystemCommon = 0xF0;

bool isStatus(unsigned char byte)
{
    return byte & 0x80;
}

// Data bytes that follow the status; -1 for the undefined F4 and F5.
int dataLength(unsigned char status)
{
    // For example, 0xC3 (program change) wants 1 data byte, 0x93 wants 2, and system statuses are
    // checked below.
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    case 0xF0:
        break;
    default:
        return 2;
    }
    switch (status) {
    case 0xF1: // time code quarter frame
    case 0xF3: // song select
        return 1;
    case 0xF2: // song position
        return 2;
    case 0xF6: // tune request
        return 0;
    default:
        // A lone F7 outside a sysex also lands here and is ignored.
        return -1;
    }
}

}

MidiByteStream::MidiByteStream(qsizetype maxSysexLength) : m_maxSysex(maxSysexLength) {}

void MidiByteStream::feed(QByteArrayView bytes, const MessageHandler &handler)
{
    for (const char byte : bytes) {
        if (isStatus(static_cast<unsigned char>(byte)))
            takeStatus(static_cast<unsigned char>(byte), handler);
        else
            takeData(byte, handler);
    }
}

void MidiByteStream::reset()
{
    m_sysex.clear();
    m_inSysex = false;
    m_sysexTooLong = false;
    m_message.clear();
    m_dataWanted = 0;
    m_runningStatus = false;
}

void MidiByteStream::takeStatus(unsigned char status, const MessageHandler &handler)
{
    // The byte is emitted alone and no state changes, so a clock between 90 and 3C leaves the
    // note-on whole.
    if (status >= FirstRealTime) {
        handler(QByteArray(1, char(status)));
        return;
    }
    if (m_inSysex) {
        // An over-long sysex gets no message even at its F7.
        const bool complete = status == SysexEnd && !m_sysexTooLong;
        QByteArray message;
        if (complete)
            message = m_sysex + char(SysexEnd);
        m_sysex.clear();
        m_inSysex = false;
        m_sysexTooLong = false;
        if (complete) {
            handler(message);
            return;
        }
        // The F7 of a dropped sysex is swallowed, while any other status goes on to start its own
        // message.
        if (status == SysexEnd)
            return;
    }
    m_message.clear();
    // A system common status cancels running status.
    m_runningStatus = status < FirstSystemCommon;
    if (status == SysexStart) {
        m_inSysex = true;
        m_sysex = QByteArray(1, char(SysexStart));
        return;
    }
    m_dataWanted = dataLength(status);
    // After an undefined status m_message stays empty, so the data bytes that follow are skipped.
    if (m_dataWanted < 0)
        return;
    m_message.append(char(status));
    // F6 (tune request) has no data and is emitted at once.
    if (m_dataWanted == 0) {
        handler(m_message);
        m_message.clear();
    }
}

void MidiByteStream::takeData(char byte, const MessageHandler &handler)
{
    if (m_inSysex) {
        if (m_sysexTooLong)
            return;
        // Room is kept for the closing F7.
        if (m_sysex.size() + 2 > m_maxSysex) {
            m_sysexTooLong = true;
            // Assigning an empty array releases the bytes, and pendingSysexSize reads 0.
            m_sysex = QByteArray();
            return;
        }
        m_sysex.append(byte);
        return;
    }
    if (m_message.isEmpty())
        return;
    m_message.append(byte);
    // For example, 90 3C 40 fills 1 + 2 bytes and is emitted.
    if (m_message.size() < 1 + m_dataWanted)
        return;
    const QByteArray message = m_message;
    // With running status, 90 stays, so a following 3C 00 comes out as 90 3C 00.
    if (m_runningStatus)
        m_message.truncate(1);
    else
        m_message.clear();
    handler(message);
}

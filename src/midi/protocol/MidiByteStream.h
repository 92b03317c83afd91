#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Reads MIDI input as one continuous byte stream, the way MIDI 1.0 defines
// it, however the port happens to cut it into blocks. What it hands on is
// whole messages, each with its status byte:
// - channel and system common messages, running status written out in full;
// - system exclusive, F0 … F7, of at most maxSysexLength bytes;
// - real-time bytes (F8-FF) at once, also from inside another message,
//   which they never break.
// A status byte other than real-time ends an open system-exclusive message,
// which is dropped unfinished; a longer message than the limit is dropped
// whole. Data bytes without a status to belong to are skipped.
class MidiByteStream {
public:
    using MessageHandler = std::function<void(const QByteArray &message)>;

    explicit MidiByteStream(qsizetype maxSysexLength);

    // Parses the bytes after what came before; may call handler many times.
    void feed(QByteArrayView bytes, const MessageHandler &handler);
    // Forgets running status and any unfinished message.
    void reset();

    // Bytes of the system-exclusive message under assembly (0 when none).
    qsizetype pendingSysexSize() const { return m_sysex.size(); }

private:
    void takeStatus(unsigned char status, const MessageHandler &handler);
    void takeData(char byte, const MessageHandler &handler);

    qsizetype m_maxSysex;
    QByteArray m_sysex;            // F0 and what followed, while in a sysex
    bool m_inSysex = false;
    bool m_sysexTooLong = false;   // the rest of this sysex is skipped
    QByteArray m_message;          // status and data bytes so far
    int m_dataWanted = 0;          // data bytes of the message's status
    bool m_runningStatus = false;  // the status may be reused by further data
};

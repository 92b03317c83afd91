#pragma once

#include "support/ExpectedPrompts.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// A fresh MIDI state for one test: parameter table, an edit buffer, a bank
// store whose programs all differ, and an output that records every message.
class MidiTestBench {
public:
    MidiTestBench();
    ~MidiTestBench();
    MidiTestBench(const MidiTestBench &) = delete;
    MidiTestBench &operator=(const MidiTestBench &) = delete;

    // Feeds blocks to the receive filter, then lets the receive timer run once.
    static void receive(const QList<QByteArray> &blocks);
    static void runReceiveTimer();
    // The receive path's clock stands still until a test moves it: passTime
    // moves it and lets the edit-buffer refresh see the new time.
    void passTime(qint64 milliseconds);

    // The stored program data of banks 0-10, in order.
    static QByteArray bankStoreSnapshot();
    // A recognisable program: every byte derived from seed.
    static QByteArray programData(int seed);

    // Platform messages go to `messages`; other prompts must be expected.
    ExpectedPrompts prompts;
    QList<QByteArray> sent;
    QStringList messages;
    qint64 clock = 0;
};

// Bytes written as hexadecimal pairs, blanks allowed: "F0 01 2D 06 F7".
QByteArray hexBytes(const char *text);

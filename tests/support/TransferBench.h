#pragma once

#include "support/MidiTestBench.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>

// MidiTestBench with a small stand-in for the instrument behind the output:
// it keeps ten banks of its own, answers program and global requests a
// moment later through the receive filter, and can drop replies or have
// the port refuse everything. Message boxes and yes/no questions answer
// themselves; their texts are recorded. The transfer openers are installed.
class TransferBench : public MidiTestBench {
public:
    TransferBench();
    ~TransferBench();

    // The instrument's program data (1024 bytes) of a slot.
    std::array<std::array<QByteArray, 100>, 10> banks;
    QByteArray globals;            // the 42 values of its global dump
    int dropReplies = 0;           // the next replies not sent
    bool refuse = false;           // the port refuses every message
    // Called after each program request, with its bank and program.
    std::function<void(int bank, int program)> onRequest;

    QByteArray programDump(int bank, int program) const;
    QByteArray globalDump() const;
    // The program requests sent, as (bank, program) pairs in order.
    QList<QPair<int, int>> requests() const;

    int boxAnswer = 1;             // the MOKBox button pressed
    bool yesAnswer = true;         // the yes/no question's answer
    QStringList boxes;             // texts of MOKBox and yes/no questions
};

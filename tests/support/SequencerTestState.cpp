/*
 * Gives sequencer tests a fresh step sequence and an edit buffer whose sequencer bytes start at
 * zero. Helpers read and set those bytes, and sentNrpns turns the recorded outgoing messages back
 * into NRPN parameter and value pairs.
 */
#include "support/SequencerTestState.h"

#include "app/core/SharedState.h"
#include "sequencer/model/SequencerBytes.h"
#include "sequencer/model/StepSequence.h"

#include <QTest>

SequencerTestState::SequencerTestState()
{
    SharedState::EditSequence = std::make_shared<StepSequence>();
    // EditBuffer must already hold a program here, since setByte goes through it.
    for (int index = SequencerBytes::First; index <= SequencerBytes::Last; ++index)
        setByte(index, 0);
}

SequencerTestState::~SequencerTestState()
{
    SharedState::EditSequence.reset();
}

QByteArray SequencerTestState::sequencerBytes()
{
    return SharedState::EditBuffer->Data.mid(SequencerBytes::First,
                                                  SequencerBytes::Last - SequencerBytes::First + 1);
}

void SequencerTestState::setByte(int index, int value)
{
    SharedState::EditBuffer->setByte(index, value);
}

int SequencerTestState::byte(int index)
{
    return SharedState::EditBuffer->byteAt(index);
}

void SequencerTestState::setLastStep(int last)
{
    // Sets HiBit on the velocity byte of steps 0 to last and clears it on later steps, keeping the
    // low bits: last 3 marks four steps, -1 none.
    for (int step = 0; step < SequencerBytes::Steps; ++step) {
        const int index = SequencerBytes::velocityIndex(0, step);
        const int velocity = byte(index) & SequencerBytes::LowBits;
        setByte(index, step <= last ? velocity + SequencerBytes::HiBit : velocity);
    }
}

void SequencerTestState::loadProgram(const QByteArray &data)
{
    // Replaces the bytes directly, bypassing setByte.
    SharedState::EditBuffer->Data = data;
}

QList<QPair<int, int>> SequencerTestState::sentNrpns() const
{
    QList<QPair<int, int>> nrpns;
    // QCOMPARE returns from the enclosing function when it fails, so it runs inside a void lambda;
    // after a failure only the pairs decoded so far are returned.
    [&] {
        QCOMPARE(sent.size() % 4, 0);
        for (int i = 0; i + 3 < sent.size(); i += 4) {
            // Four 3-byte controller messages make one NRPN: controllers 99 and 98 carry the
            // parameter's high and low 7 bits, and 6 and 38 the value's; parameter bytes 2 and 5
            // give 2*128+5 = 261.
            const QByteArray message = sent.at(i) + sent.at(i + 1) + sent.at(i + 2) + sent.at(i + 3);
            QCOMPARE(message.size(), 12);
            QCOMPARE(int(quint8(message[1])), 99);
            QCOMPARE(int(quint8(message[4])), 98);
            QCOMPARE(int(quint8(message[7])), 6);
            QCOMPARE(int(quint8(message[10])), 38);
            nrpns << qMakePair(quint8(message[2]) * 128 + quint8(message[5]),
                               quint8(message[8]) * 128 + quint8(message[11]));
        }
    }();
    return nrpns;
}

#include "midi/core/ReceiveFilter.h"

#include "app/core/Key_Piano_Module.h"
#include "midi/core/ClockFollower.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/core/Program_Module.h"
#include "midi/core/SysexDispatch.h"

#include <QByteArrayView>

namespace MIDI_Module {

int PAR_MSB = 255;
int PAR_LSB = 255;
int VAL_MSB = 0;
int VAL_LSB = 0;
ColClass PRMC;
QByteArray sMIDIMes;

namespace {

constexpr unsigned char SysexEnd = 0xF7;

// True while sMIDIMes holds a message that has begun and not yet ended.
bool assembling = false;

int byteAt(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<unsigned char>(bytes[offset]);
}

void ControlChange(int controller, int data)
{
    switch (controller) {
    case 99:
        PAR_MSB = data;
        break;
    case 98:
        PAR_LSB = data;
        break;
    case 6:
        VAL_MSB = data;
        break;
    case 38:
        VAL_LSB = data;
        PRMC.Add(PAR_MSB * 128 + PAR_LSB, VAL_MSB * 128 + VAL_LSB);
        ParameterReceiver::instance().arm();
        break;
    case 32:
        Program_Module::Cur_SBn = data;
        PRMC.AddSelection(Program_Module::Cur_SBn, Program_Module::Cur_SPr);
        ParameterReceiver::instance().arm();
        break;
    default:
        break;
    }
}

// Appends bytes to the message under assembly, up to and including F7.
// Answers what follows the F7 in the block, to be parsed on its own.
QByteArrayView AppendSysex(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf(static_cast<char>(SysexEnd));
    const qsizetype taken = end < 0 ? bytes.size() : end + 1;
    const QByteArrayView rest = bytes.sliced(taken);
    if (sMIDIMes.size() + taken > MaxSysexLength) {
        assembling = false;
        sMIDIMes.clear();
        return rest;
    }
    sMIDIMes.append(bytes.first(taken));
    if (end >= 0) {
        assembling = false;
        VEV_MIDI_Module::MIDIExclRec(sMIDIMes);
    }
    return rest;
}

// Parses the block's first message kind; answers bytes left for another pass.
QByteArrayView FilterOne(QByteArrayView block)
{
    const int status = byteAt(block, 0);
    const int kind = status & 0xF0;
    if (kind == 0xB0) {
        if (block.size() >= 4)
            SepMess(block.toByteArray());
        else if (block.size() == 3)
            ControlChange(byteAt(block, 1), byteAt(block, 2));
        return {};
    }
    if (kind == 0xC0) {
        if (block.size() >= 2) {
            Program_Module::Cur_SPr = byteAt(block, 1);
            PRMC.AddSelection(Program_Module::Cur_SBn, Program_Module::Cur_SPr);
            ParameterReceiver::instance().arm();
        }
        return {};
    }
    if (kind == 0x80 || kind == 0x90) {
        if (block.size() >= 2 && (status & 0x0F) == Key_Piano_Module::MIDI_CH) {
            if (kind == 0x90)
                emit MidiEvents::instance().noteOn(byteAt(block, 1));
            else
                emit MidiEvents::instance().noteOff(byteAt(block, 1));
        }
        return {};
    }
    if (status == 0xF0) {
        sMIDIMes.clear();
        assembling = true;
        return AppendSysex(block);
    }
    if (status == 0xF8) {
        if (running_A)
            Runner_RUN_A();
        return {};
    }
    if (status < 0x80 || status == SysexEnd)
        return assembling ? AppendSysex(block) : QByteArrayView();
    return {};
}

}

void SysexFilter(const QByteArray &block)
{
    QByteArrayView rest(block);
    while (!rest.isEmpty())
        rest = FilterOne(rest);
}

void SepMess(const QByteArray &block)
{
    // A trailing group of one or two bytes is not a whole message: skipped.
    for (qsizetype offset = 0; offset + 2 < block.size(); offset += 3)
        ControlChange(byteAt(block, offset + 1), byteAt(block, offset + 2));
}

void resetReceiveState()
{
    PRMC.Clear();
    sMIDIMes.clear();
    assembling = false;
    PAR_MSB = 255;
    PAR_LSB = 255;
    VAL_MSB = 0;
    VAL_LSB = 0;
}

}

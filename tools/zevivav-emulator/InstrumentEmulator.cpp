/*
 * Keeps the emulated instrument's stored programs, edit buffer and global values, and acts on each
 * message from the editor: sysex dumps are stored, requests answered, NRPN and bank-select
 * controllers followed, and a program change copies a stored program into the edit buffer.
 * Everything it sends goes through sendRaw to the installed sender, one whole message per call;
 * replies to requests pass first through reply, where the drop count and the delay apply.
 */
#include "InstrumentEmulator.h"

#include "midi/protocol/SysexFormat.h"
#include "midi/protocol/SysexPacking.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/ParameterTable.h"

#include <QFile>
#include <QTimer>

namespace {

constexpr int ControlChange = 0xB0;
constexpr int ProgramChange = 0xC0;
constexpr int TimingClock = 0xF8;
constexpr int GlobalNrpnBase = 1024;

bool validSlot(int bank, int number)
{
    return bank >= 0 && bank < InstrumentEmulator::Banks && number >= 0 && number < InstrumentEmulator::Programs;
}

// Gives the byte as 0 to 255 rather than a negative char, and -1 past the end, so callers can
// compare without a size check.
int byteAt(const QByteArray &message, int offset)
{
    return offset < message.size() ? static_cast<quint8>(message.at(offset)) : -1;
}

}

InstrumentEmulator::InstrumentEmulator(QObject *parent)
    : QObject(parent), m_edit(SysexFormat::ProgramDataLength, '\0'), m_globals(GlobalCount, '\0')
{
    for (auto &bank : m_banks)
        bank.fill(QByteArray(SysexFormat::ProgramDataLength, '\0'));
    ParameterTable::Load_Parameters();
}

int InstrumentEmulator::loadSyx(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    int loaded = 0;
    // Each F0 in the file is tried as the start of a program dump; a candidate cut short by the
    // end of the file, or with another command at offset 3, is skipped, and a later dump for the
    // same slot replaces an earlier one.
    for (qsizetype start = bytes.indexOf('\xF0'); start >= 0; start = bytes.indexOf('\xF0', start + 1)) {
        const QByteArray message = bytes.mid(start, SysexFormat::ProgramDumpLength);
        if (message.size() != SysexFormat::ProgramDumpLength || byteAt(message, 3) != SysexFormat::ProgramDumpCommand)
            continue;
        const int bank = byteAt(message, 4);
        const int number = byteAt(message, 5);
        const QByteArray data = SysexPacking::UnPackData(message);
        if (validSlot(bank, number) && !data.isEmpty()) {
            m_banks[bank][number] = data;
            ++loaded;
        }
    }
    return loaded;
}

QByteArray InstrumentEmulator::program(int bank, int number) const
{
    return validSlot(bank, number) ? m_banks[bank][number] : QByteArray();
}

void InstrumentEmulator::setProgram(int bank, int number, const QByteArray &data)
{
    if (validSlot(bank, number) && data.size() == SysexFormat::ProgramDataLength)
        m_banks[bank][number] = data;
}

void InstrumentEmulator::setGlobal(int index, int value)
{
    if (index >= 0 && index < GlobalCount)
        m_globals[index] = char(value & 0x7F);
}

QByteArray InstrumentEmulator::programDump(int bank, int number) const
{
    return ProgramDumps::Format_Program(program(bank, number), bank, number);
}

QByteArray InstrumentEmulator::editBufferDump() const
{
    return ProgramDumps::Format_Program_Edit(m_edit);
}

QByteArray InstrumentEmulator::globalDump() const
{
    return SysexFormat::Header + char(SysexFormat::GlobalDumpCommand) + m_globals + SysexFormat::End;
}

QByteArray InstrumentEmulator::identityReply(int family, int mainVersion, int voiceMinor, int voiceMajor)
{
    const char reply[] = {'\xF0', 0x7E, 0x7F, 0x06, 0x02, 0x01, char(family), 0x00, 0x00, 0x00,
                          char(mainVersion), char(voiceMinor), char(voiceMajor), 0x00, '\xF7'};
    return QByteArray(reply, sizeof reply);
}

void InstrumentEmulator::receive(const QByteArray &message)
{
    // Every message is logged before it is looked at, including ones that are then ignored.
    m_log.append(message);
    const int status = byteAt(message, 0);
    if (status == 0xF0)
        receiveSysex(message);
    else if ((status & 0xF0) == ControlChange && message.size() >= 3)
        receiveControl(byteAt(message, 1), byteAt(message, 2));
    else if ((status & 0xF0) == ProgramChange && message.size() >= 2)
        selectProgram(m_bank, byteAt(message, 1));
}

void InstrumentEmulator::receiveSysex(const QByteArray &message)
{
    if (!message.startsWith(SysexFormat::Header) || byteAt(message, message.size() - 1) != 0xF7)
        return;
    switch (byteAt(message, 3)) {
    case SysexFormat::ProgramDumpCommand: {
        const QByteArray data = SysexPacking::UnPackData(message);
        if (!data.isEmpty())
            setProgram(byteAt(message, 4), byteAt(message, 5), data);
        return;
    }
    case SysexFormat::EditBufferDumpCommand: {
        const QByteArray data = SysexPacking::UnPackData(message);
        if (!data.isEmpty())
            m_edit = data;
        return;
    }
    case SysexFormat::ProgramRequestCommand:
        // A request must be exactly seven bytes; remove returns true only when the slot was marked
        // lost, so loseReply skips one reply and is then used up, e.g. bank 3 program 7 is key
        // 307.
        if (message.size() == 7 && validSlot(byteAt(message, 4), byteAt(message, 5))
            && !m_lost.remove(byteAt(message, 4) * Programs + byteAt(message, 5)))
            reply(programDump(byteAt(message, 4), byteAt(message, 5)));
        return;
    case SysexFormat::EditBufferRequestCommand:
        reply(editBufferDump());
        return;
    case SysexFormat::GlobalRequestCommand:
        reply(globalDump());
        return;
    default:
        return;
    }
}

void InstrumentEmulator::receiveControl(int controller, int value)
{
    // Controllers 99 and 98 set the NRPN number's high and low seven bits, 6 the value's high
    // bits, and only 38 applies it: 99=2, 98=5, 6=1, 38=10 gives NRPN 261 with value 138.
    // Controller 32 keeps the bank for the next program change.
    switch (controller) {
    case 99:
        m_nrpnHigh = value;
        return;
    case 98:
        m_nrpnLow = value;
        return;
    case 6:
        m_valueHigh = value;
        return;
    case 38:
        applyNrpn(m_nrpnHigh * 128 + m_nrpnLow, m_valueHigh * 128 + value);
        return;
    case 32:
        m_bank = value;
        return;
    default:
        return;
    }
}

void InstrumentEmulator::applyNrpn(int number, int value)
{
    if (number >= GlobalNrpnBase)
        return; // global parameters and the sequencer switch change nothing stored here
    // The value is stored only when the table entry at PAMP's offset names this same NRPN, and is
    // clamped to 0..255, e.g. 300 becomes 255.
    const int byte = ParameterTable::PAMP(number);
    if (ParameterTable::ParV(byte).NRPN == number)
        m_edit[byte] = char(qBound(0, value, 255));
}

void InstrumentEmulator::selectProgram(int bank, int number)
{
    // An invalid slot changes nothing, not even the current bank; after a valid one, NRPN edits
    // change only the edit-buffer copy, not the bank slot.
    if (!validSlot(bank, number))
        return;
    m_bank = bank;
    m_program = number;
    m_edit = m_banks[bank][number];
}

QByteArray InstrumentEmulator::status(int kind) const
{
    return QByteArray(1, char(kind | m_channel));
}

void InstrumentEmulator::sendNrpn(int number, int value)
{
    // Four controller messages, each sent alone: number 261 goes out as 99=2 and 98=5; only the
    // low fourteen bits of number and value are sent.
    const QByteArray cc = status(ControlChange);
    sendRaw(cc + char(99) + char((number >> 7) & 0x7F));
    sendRaw(cc + char(98) + char(number & 0x7F));
    sendRaw(cc + char(6) + char((value >> 7) & 0x7F));
    sendRaw(cc + char(38) + char(value & 0x7F));
}

void InstrumentEmulator::sendProgramChange(int bank, int number)
{
    // The slot is selected here only when valid, but both messages go out regardless, masked to
    // seven bits.
    selectProgram(bank, number);
    sendRaw(status(ControlChange) + char(32) + char(bank & 0x7F));
    sendRaw(status(ProgramChange) + char(number & 0x7F));
}

void InstrumentEmulator::sendClock(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        sendRaw(QByteArray(1, char(TimingClock)));
}

void InstrumentEmulator::sendRaw(const QByteArray &message)
{
    if (m_sender && !message.isEmpty())
        m_sender(message);
}

void InstrumentEmulator::reply(const QByteArray &message)
{
    // A dropped reply uses up one count and is never delayed; a delayed one keeps its own copy
    // and, with this as the timer's context, is not sent once the emulator is gone.
    if (m_dropReplies > 0) {
        --m_dropReplies;
        return;
    }
    if (m_replyDelay > 0)
        QTimer::singleShot(m_replyDelay, this, [this, message] { sendRaw(message); });
    else
        sendRaw(message);
}

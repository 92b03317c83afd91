/*
 * Sets up the MIDI globals for one test: fresh module state, a sysex header, seeded programs in
 * every slot and an output that records instead of sending. receive and passTime drive the receive
 * path by hand, and the destructor removes the hooks that point back at the bench.
 */
#include "support/MidiTestBench.h"

#include "support/FreshState.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/MidiWire.h"
#include "midi/core/ParameterReceiver.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"

#include <memory>

namespace {
ProgramRef programWith(const QByteArray &data)
{
    auto program = std::make_shared<Program>();
    program->Data = data;
    return program;
}
}

MidiTestBench::MidiTestBench()
{
    using namespace SharedState;
    // Runs first, since it resets the globals set below.
    FreshState::reset();
    AppGlobals::SysexHeader = hexBytes("F0 01 2D");
    EditBuffer = programWith(programData(1000));
    for (int bank = 0; bank < BankRows; ++bank)
        for (int program = 0; program < ProgramsPerBank; ++program)
            BankPrograms[bank][program] = programWith(programData(bank * 100 + program));
    Midi::TransferJobType = -1;
    MidiWire::setOutput([this](const QByteArray &message) {
        sent << message;
        return true;
    });
    prompts.onTellPlatform = [this](const QString &text) { messages << text; };
    // The receiver reads the bench's clock, so time stands still until passTime moves it.
    ParameterReceiver::instance().setClock([this] { return clock; });
}

MidiTestBench::~MidiTestBench()
{
    // The output, prompt and clock hooks capture this, so they are cleared before the bench is
    // gone.
    ParameterReceiver::instance().setClock({});
    ParameterReceiver::instance().resetRefresh();
    ParameterReceiver::instance().PArMIDITimer.stop();
    MidiWire::setOutput({});
    ParameterTable::setMenuPopUp({});
    MidiEvents::instance().disconnect();
}

void MidiTestBench::receive(const QList<QByteArray> &blocks)
{
    for (const QByteArray &block : blocks)
        Midi::SysexFilter(block);
    runReceiveTimer();
}

void MidiTestBench::runReceiveTimer()
{
    ParameterReceiver &receiver = ParameterReceiver::instance();
    // Calls the timer's action directly, and only if the timer was started, instead of waiting for
    // the event loop.
    if (receiver.PArMIDITimer.isActive())
        receiver.PArMIDITimer_Action();
}

void MidiTestBench::passTime(qint64 milliseconds)
{
    clock += milliseconds;
    ParameterReceiver::instance().tickRefresh();
}

QByteArray MidiTestBench::bankStoreSnapshot()
{
    QByteArray all;
    for (const auto &bank : SharedState::BankPrograms)
        for (const ProgramRef &program : bank)
            all += program ? program->Data : QByteArray("-");
    return all;
}

QByteArray MidiTestBench::programData(int seed)
{
    QByteArray data(Program::Size, 0);
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((seed * 31 + i * 7) & 0xFF);
    return data;
}

QByteArray hexBytes(const char *text)
{
    // Blanks are removed first, so "0A 0B" gives the two bytes 0x0A and 0x0B.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Feeds arbitrary bytes to the receive filter as a run of blocks, then lets
// the receive timer apply what was queued. Traps when anything is sent back
// (nothing received may be echoed; only the edit-buffer request that follows
// a program selection may go out), when the re-entry guard is left set, or
// when a program of the edit buffer or the bank store loses its size.

#include "FuzzSupport.h"

#include "core/CoreHooks.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/protocol/SysexMessages.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"
#include "sequencer/model/SequenceViewState.h"

#include <memory>

namespace {

bool sentSomethingElse = false;

// What the editor asks after the instrument selected a program (made at
// initialisation, after the header it starts with).
QByteArray editBufferRequest;

}

using FuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    CoreHooks::install();
    ParameterTable::Load_Parameters();
    AppGlobals::SysexHeader = QByteArray("\xF0\x01\x2D", 3);
    SharedState::EditBuffer = FuzzSupport::newProgram(0);
    FuzzSupport::fillBankStore(1);
    SequenceViewState::Views = std::make_unique<SequenceViews>();
    SequenceViewState::Views->SeqLen_A = 15;
    editBufferRequest = SysexMessages::RequestMessage(SysexMessages::EditBufferRequest, 0, 0);
    MidiWire::setOutput([](const QByteArray &message) {
        if (message != editBufferRequest)
            sentSomethingElse = true;
        return true;
    });
    return 0;
}

// Each block is one length byte followed by up to that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t offset = 0;
    while (offset < size) {
        const size_t length = data[offset++];
        const size_t taken = length < size - offset ? length : size - offset;
        Midi::SysexFilter(FuzzSupport::bytesOf(data + offset, taken));
        offset += taken;
    }
    ParameterReceiver &receiver = ParameterReceiver::instance();
    if (receiver.PArMIDITimer.isActive())
        receiver.PArMIDITimer_Action();

    check(!sentSomethingElse);
    check(!AppGlobals::NoEcho);
    check(Midi::pendingSysexSize() <= Midi::MaxSysexLength);
    check(SharedState::EditBuffer->Data.size() == Program::Size);
    for (const auto &bank : SharedState::BankPrograms)
        for (const ProgramRef &program : bank)
            check(program && program->Data.size() == Program::Size);
    return 0;
}

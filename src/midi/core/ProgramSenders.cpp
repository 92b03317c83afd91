/*
 * Sends whole programs either to an instrument slot or to the instrument's edit buffer. A slot
 * write also stores a copy locally and tells the bank list. Each message is built in OutgoingSysex
 * before it is sent.
 */
#include "midi/core/ProgramSenders.h"

#include "app/core/SharedState.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/EditBufferUndo.h"

namespace ProgramSenders {

namespace {
constexpr int InstrumentBanks = 10;
}

void Send_Write_Program(const Program &program, int bank, int number)
{
    using namespace SharedState;
    // Out-of-range slots are ignored before anything changes, so a bad call leaves the undo
    // history intact.
    if (bank < 0 || bank >= InstrumentBanks || number < 0 || number >= ProgramsPerBank)
        return;
    if (EditBufferUndo::History)
        EditBufferUndo::History->ResetTotal();
    OutgoingSysex = ProgramDumps::Format_Program(program, bank, number);
    PUSHpr(program, bank, number);
    CurrentProgram::BankList(bank, number);
    Midi::Send_sysex(OutgoingSysex);
}

void Send_Edit_Program(const Program &program, bool update)
{
    using namespace SharedState;
    OutgoingSysex = ProgramDumps::Format_Program_Edit(program);
    if (update) {
        // The edit buffer gets its own copy and does not share the caller's program.
        EditBuffer->CopyFrom(program);
        EditBuffer->Display_Sound();
    }
    Midi::Send_sysex(OutgoingSysex);
}

void PUSHpr(const Program &program, int bank, int number)
{
    using namespace SharedState;
    // The row bound here is BankRows, separate from the InstrumentBanks bound that
    // Send_Write_Program checks first.
    if (bank < 0 || bank >= BankRows || number < 0 || number >= ProgramsPerBank)
        return;
    // A fresh Program is made each time, so holders of the old shared pointer keep the old
    // contents.
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    BankPrograms[bank][number] = std::move(copy);
}

}

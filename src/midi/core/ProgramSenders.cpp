#include "midi/core/ProgramSenders.h"

#include "app/core/Declaration_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/CurrentProgram.h"
#include "midi/protocol/ZZZZZ_Dumps.h"
#include "model/EditBufferUndo.h"

namespace ZZZZZ {

namespace {
constexpr int InstrumentBanks = 10;
}

void Send_Write_Program(const Program &program, int bank, int number)
{
    using namespace Declaration_Module;
    if (bank < 0 || bank >= InstrumentBanks || number < 0 || number >= ProgramsPerBank)
        return;
    if (EditBufferUndo::UNDO_PARAM)
        EditBufferUndo::UNDO_PARAM->ResetTotal();
    MIDIOutXBuffer = Format_P6_program(program, bank, number);
    PUSHpr(program, bank, number);
    CurrentProgram::BankList(bank, number);
    MIDI_Module::Send_sysex(MIDIOutXBuffer);
}

void Send_Edit_Program(const Program &program, bool update)
{
    using namespace Declaration_Module;
    MIDIOutXBuffer = Format_P6_program_Edit(program);
    if (update) {
        EVL_EDIT->CopyFrom(program);
        EVL_EDIT->Display_Sound();
    }
    MIDI_Module::Send_sysex(MIDIOutXBuffer);
}

void PUSHpr(const Program &program, int bank, int number)
{
    using namespace Declaration_Module;
    if (bank < 0 || bank >= BankRows || number < 0 || number >= ProgramsPerBank)
        return;
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    EVL_PROG[bank][number] = std::move(copy);
}

}

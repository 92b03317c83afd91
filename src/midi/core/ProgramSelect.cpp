/*
 * Records the bank and program selected and announces the choice. Unless echo is suppressed, it
 * also sends bank select, program change and a program dump request on the keyboard's MIDI
 * channel.
 */
#include "midi/core/CurrentProgram.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SysexDispatch.h"
#include "model/AppGlobals.h"

namespace CurrentProgram {

int SelectedBank = 0;
int SelectedProgram = 0;
bool BankReceiveRunning = false;

void reset()
{
    SelectedBank = 0;
    SelectedProgram = 0;
    BankReceiveRunning = false;
    DraggedProgramCount = 0;
}

void SelectPrg(int bank, int program)
{
    // -1 means no program, and the stored selection is left untouched.
    if (program == -1)
        return;
    SelectedBank = bank;
    SelectedProgram = program;
    emit MidiEvents::instance().programSelected(bank, program);
    // With NoEcho set, the selection is only recorded and announced, and nothing goes to the
    // instrument.
    if (AppGlobals::NoEcho)
        return;
    constexpr int BankSelectController = 32;
    Midi::Send_CC(0xB0 + KeyboardPlaying::MidiChannel, BankSelectController, bank);
    Midi::Send_PR(true, 0xC0 + KeyboardPlaying::MidiChannel, program);
    SysexDispatch::Dump_Reqest(SysexMessages::ProgramRequest, bank, program);
}

}

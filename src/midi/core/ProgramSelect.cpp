#include "midi/core/CurrentProgram.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SysexDispatch.h"
#include "model/AppGlobals.h"

namespace CurrentProgram {

int Cur_SBn = 0;
int Cur_SPr = 0;
bool Receive_ON = false;

void reset()
{
    Cur_SBn = 0;
    Cur_SPr = 0;
    Receive_ON = false;
    DraggedProgramCount = 0;
}

void SelectPrg(int bank, int program)
{
    if (program == -1)
        return;
    Cur_SBn = bank;
    Cur_SPr = program;
    emit MidiEvents::instance().programSelected(bank, program);
    if (AppGlobals::NoEcho)
        return;
    constexpr int BankSelectController = 32;
    Midi::Send_CC(0xB0 + KeyboardPlaying::MIDI_CH, BankSelectController, bank);
    Midi::Send_PR(true, 0xC0 + KeyboardPlaying::MIDI_CH, program);
    SysexDispatch::Dump_Reqest(SysexMessages::ProgramRequest, bank, program);
}

}

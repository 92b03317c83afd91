#include "midi/core/CurrentProgram.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/MidiEvents.h"
#include "model/Declarations.h"

namespace CurrentProgram {

int Cur_SBn = 0;
int Cur_SPr = 0;
bool Receive_ON = false;

void reset()
{
    Cur_SBn = 0;
    Cur_SPr = 0;
    Receive_ON = false;
    drag_prg_count = 0;
}

void SelectPrg(int bank, int program)
{
    if (program == -1)
        return;
    Cur_SBn = bank;
    Cur_SPr = program;
    emit MidiEvents::instance().programSelected(bank, program);
    if (Declarations::GONOT)
        return;
    constexpr int BankSelectController = 32;
    MIDI_Module::Send_CC(0xB0 + KeyboardPlaying::MIDI_CH, BankSelectController, bank);
    MIDI_Module::Send_PR(true, 0xC0 + KeyboardPlaying::MIDI_CH, program);
    VEV_MIDI_Module::Dump_Reqest(VEV_MIDI_Module::ProgramRequest, bank, program);
}

}

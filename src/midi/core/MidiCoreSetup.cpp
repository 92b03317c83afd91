#include "midi/core/MIDI_Module.h"

#include "app/core/AppSteps.h"
#include "midi/core/SequencerSwitch.h"
#include "model/Program.h"

namespace MIDI_Module {

void installCoreSteps()
{
    AppSteps::startup().createReceivedParameterQueue = resetReceiveState;
    AppSteps::shutdown().sequencerOff = [] { Send_NRPN(Zevivav_6_Module::SequencerRunNrpn, 0); };
    // A new clock division takes effect on the instrument when its sequencer restarts.
    Program::clockDivisionChanged = [] {
        if (!running_A)
            return;
        Zevivav_6_Module::Set_Sequencer_OnOff(0, 0, true);
        Zevivav_6_Module::Set_Sequencer_OnOff(0, 1, true);
    };
}

}

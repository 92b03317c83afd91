#include "midi/core/Midi.h"

#include "app/core/AppSteps.h"
#include "midi/core/SequencerSwitch.h"
#include "model/Program.h"

namespace Midi {

void installCoreSteps()
{
    AppSteps::startup().createReceivedParameterQueue = resetReceiveState;
    AppSteps::shutdown().sequencerOff = [] { Send_NRPN(SequencerSwitch::SequencerRunNrpn, 0); };
    // A new clock division takes effect on the instrument when its sequencer restarts.
    Program::clockDivisionChanged = [] {
        if (!FollowerRunning)
            return;
        SequencerSwitch::Set_Sequencer_OnOff(0, 0, true);
        SequencerSwitch::Set_Sequencer_OnOff(0, 1, true);
    };
}

}

#include "midi/MidiPortSetup.h"

#include "app/MessageBox.h"
#include "app/core/AppSteps.h"
#include "midi/MIDI_IO.h"
#include "midi/ports/MIDI_Port_Module.h"
#include "midi/ports/RtMidiBackend.h"

namespace MidiPortSetup {

void installPortSteps()
{
    MIDI_Port_Module::setMessageBox([](const QString &text) { ZZZZZ::MOKBox(text, false, true, false); });
    AppSteps::startup().openMidi = [] {
        MIDI_Port_Module::Initialize_MIDI(RtMidiBackend::create());
        MIDI_IO::get(); // exists, hidden, from start-up on
    };
    AppSteps::shutdown().closeMidi = [] {
        MIDI_Port_Module::KillMIDI();
        if (MIDI_IO::exists())
            delete MIDI_IO::get();
    };
}

}

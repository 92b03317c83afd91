#include "app/App.h"
#include "midi/core/MidiCoreSetup.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    MIDI_Module::installCoreSteps();
    return app.run();
}

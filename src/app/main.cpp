#include "app/App.h"
#include "files/FileSetup.h"
#include "midi/core/MidiCoreSetup.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    MIDI_Module::installCoreSteps();
    FileSetup::install();
    return app.run();
}

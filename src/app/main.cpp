#include "app/App.h"
#include "app/WindowSetup.h"
#include "app/core/Key_Piano_Module.h"
#include "files/FileSetup.h"
#include "midi/MidiPortSetup.h"
#include "midi/core/MidiCoreSetup.h"
#include "transfer/TransferSetup.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    Key_Piano_Module::installAppCommands();
    MIDI_Module::installCoreSteps();
    MidiPortSetup::installPortSteps();
    FileSetup::install();
    WindowSetup::install();
    TransferSetup::install();
    return app.run();
}

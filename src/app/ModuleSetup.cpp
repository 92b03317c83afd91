/*
 * Calls each module's installer once, in one fixed order. Core hooks come first, then the keyboard
 * commands, the MIDI core and port steps, the sequencer, files, windows, the shell and the editor.
 * After those come transfer, templates, performance, the bank views and manager, the arpeggiator,
 * the patch maker, the librarian, the sound tools and the phantom module.
 */
#include "app/ModuleSetup.h"

#include "app/ShellSetup.h"
#include "app/WindowSetup.h"
#include "arp/ArpSetup.h"
#include "banks/manager/BankManagerSetup.h"
#include "banks/panels/BankViewSetup.h"
#include "core/CoreHooks.h"
#include "editor/EditorSetup.h"
#include "files/FileSetup.h"
#include "librarian/LibrarianSetup.h"
#include "librarian/phantom/PhantomSetup.h"
#include "midi/MidiPortSetup.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "patchmaker/PatchMakerSetup.h"
#include "performance/PerformanceSetup.h"
#include "sequencer/SequencerSetup.h"
#include "soundtools/SoundToolsSetup.h"
#include "templates/TemplateSetup.h"
#include "transfer/TransferSetup.h"

void installModules()
{
    // Every installer runs on each call; nothing here checks whether the modules are already
    // installed.
    CoreHooks::install();
    KeyboardPlaying::installAppCommands();
    Midi::installCoreSteps();
    MidiPortSetup::installPortSteps();
    SequencerSetup::install();
    FileSetup::install();
    WindowSetup::install();
    ShellSetup::install();
    EditorSetup::install();
    TransferSetup::install();
    TemplateSetup::install();
    PerformanceSetup::install();
    BankViewSetup::install();
    BankManagerSetup::install();
    ArpSetup::install();
    PatchMakerSetup::install();
    LibrarianSetup::install();
    SoundToolsSetup::install();
    PhantomSetup::install();
}

#pragma once

#include <QString>

#include <functional>

// Steps of start-up, quit and the application's menu commands that belong
// to other modules. The application object calls them in its fixed order;
// each owning module installs its own function here when it starts to
// exist. An empty step is skipped.
namespace AppSteps {

using Step = std::function<void()>;

struct Startup {
    Step registerFileTypes;            // FileTypes::_Initialize
    Step createReceivedParameterQueue; // Midi::ReceivedParameters
    Step createSequenceModel;          // SharedState::EditSequence
    Step loadBankStore;                // the bank pane's opening: FileFormats::PreLoad_Factory, PreLoad_App
    Step openMidi;                     // MIDI_OSX_Module::Initialize_MIDI_OSX (reads the MIDI settings file first)
};

struct Shutdown {
    Step sequencerOff;     // Midi::Send_NRPN(1088, 0)
    Step closeMidi;        // MIDI_OSX_Module::KillMIDI_OSX (writes the MIDI settings file first)
    Step saveUserBanks;    // FileFormats::PreSave_App
    Step saveFactoryBanks; // FileFormats::PreSave_Factory
};

struct Commands {
    Step undo;            // EditBufferUndo::History.Function_Undo
    Step redo;            // EditBufferUndo::History.Function_Redo
    Step showSequencer;   // KeyboardPlaying::ShowSequencer(0)
    Step toggleArp;       // KeyboardPlaying::Turn_Arp_OffOn
    Step toggleSequencer; // KeyboardPlaying::Turn_Sequencer_OffOn
};

// The application object's own menu commands, by the item's name: asked
// last, when no window took a command. False when none took it.
using CommandHandler = std::function<bool(const QString &name)>;
void setApplicationCommands(CommandHandler handler);
bool runApplicationCommand(const QString &name);

Startup &startup();
Shutdown &shutdown();
Commands &commands();

// Runs a step when it is installed.
void run(const Step &step);

// Close work that must run at quit (a window's files and settings, hidden
// windows destroyed), registered by a module's set-up. The application's
// quit runs it after the shutdown steps, each work once, in the order
// registered.
void addQuitWork(Step work);
void runQuitWork();

// Asked before a quit does anything: a module with unsaved work may ask the
// user and answer false to keep the program running. The checks are asked
// in the order registered and the first false ends the asking.
using QuitCheck = std::function<bool()>;
void addQuitCheck(QuitCheck check);
bool mayQuit();
// Removes every check (tests start from none).
void clearQuitChecks();

}

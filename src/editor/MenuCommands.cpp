/*
 * Builds the main window's command for each menu item name and registers them all with MainMenuBar
 * in one pass. Each command answers whether it took the item. Most forward their action and answer
 * false, so choose() goes on to the application's command of the same name. A few take the item so
 * that their action runs only once. Program commands work on the edit buffer while the bank view
 * is hidden and on the selected bank slot while it shows. Many items just open a window through
 * WindowRegistry by name, with an argument.
 */
#include "editor/MenuCommands.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/panels/BankView.h"
#include "editor/MainMenuBar.h"
#include "editor/MainWindow.h"
#include "editor/ViewSwitching.h"
#include "files/FileDialogs.h"
#include "files/FileOperations.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "model/EditBufferUndo.h"
#include "programs/CommandDispatch.h"
#include "programs/RenameDialog.h"
#include "programs/WriteProgramDialog.h"
#include "ui/MessageBox.h"
#include "ui/WebLinks.h"
#include "ui/WindowHelpers.h"

#include <QMenuBar>

#include <functional>
#include <optional>

namespace MenuCommands {

namespace {

using Command = MainMenuBar::Command;

// Decides whether program commands target a bank slot or the edit buffer; through instance(), it
// builds and shows the main window if none exists.
bool bankViewShown()
{
    return MainWindow::instance()->PRBK->isVisible();
}

// A command that forwards and leaves the item to others.
Command forward(std::function<void()> action)
{
    // The action is captured by value, so the command may outlive the caller's function object.
    return [action] {
        action();
        return false;
    };
}

// A command the application also answers: it takes the item so that it acts once.
Command take(std::function<void()> action)
{
    // Used for Undo, Redo, the sequencer and arp switches and the debug log window.
    return [action] {
        action();
        return true;
    };
}

// Window name and argument are captured by value; when no argument is given, 0 is passed.
Command open(const QString &window, int argument = 0)
{
    return forward([window, argument] { WindowRegistry::open(window, argument); });
}

// Load and save take 0-based bank indices: the U1 item passes 0 and the U5 item passes 4.
Command loadBank(int bank)
{
    return forward([bank] { FileOperations::Load_Single_Bank_As(bank); });
}

Command saveBank(int bank)
{
    return forward([bank] {
        FileOperations::Save_Single_Bank_As(bank, QStringLiteral("Zevivav~6 Bank U") + QString::number(bank));
    });
}

// Receive jobs count from 1: U1 to U5 are 1 to 5, F1 to F5 are 6 to 10, and 11 receives all banks.
Command receiveBank(int job)
{
    return open(QStringLiteral("BankReceiveWindow.ShowMe"), job);
}

// Transmit takes the same 0-based indices for U1 to U5 as load and save.
Command transmitBank(int bank)
{
    return open(QStringLiteral("TransmitCommands.Menu_Transmit_Bank"), bank);
}

// In the bank view the program commands act on the row selected in a list
// the user can see; without one they do nothing.
void onSelectedSlot(const std::function<void(int bank, int program)> &action)
{
    // The slot is optional; with no selected row the action is never called.
    if (const std::optional<BankPanes::Slot> slot = MainWindow::instance()->PRBK->selectedSlot())
        action(slot->bank, slot->program);
}

// With the bank view hidden the edit buffer is copied; otherwise the selected slot is copied,
// after the copied-program count is reset to 0.
void copyProgram()
{
    if (!bankViewShown()) {
        CommandDispatch::ProgramListMenu(CommandDispatch::CopyEditBuffer, 0, 0);
        return;
    }
    onSelectedSlot([](int bank, int program) {
        SharedState::CopiedProgramCount = 0;
        CommandDispatch::ProgramListMenu(CommandDispatch::CopyProgram, bank, program);
    });
}

// Pastes into the current program while the bank view is hidden, and into the selected instrument
// slot while it shows.
void pasteProgram()
{
    if (!bankViewShown()) {
        CommandDispatch::ProgramListMenu(CommandDispatch::PasteToCurrent, 0, 0);
        return;
    }
    onSelectedSlot([](int bank, int program) { CommandDispatch::ProgramListMenu(CommandDispatch::PasteToInstrument, bank, program); });
}

// Without the bank view the edit buffer is renamed through the dialog, with bank and program 0 and
// the edit-buffer location.
void renameProgram()
{
    if (!bankViewShown()) {
        RenameDialog::Set_Rename(*SharedState::EditBuffer, 0, 0, ProgramLocations::Location::EditBuffer);
        return;
    }
    onSelectedSlot([](int bank, int program) { CommandDispatch::ProgramListMenu(CommandDispatch::RenameProgram, bank, program); });
}

// Same split as the other program commands: the edit buffer while the bank view is hidden,
// otherwise the selected slot.
void initializeProgram()
{
    if (!bankViewShown()) {
        CommandDispatch::ProgramListMenu(CommandDispatch::InitializeEditBuffer, 0, 0);
        return;
    }
    onSelectedSlot([](int bank, int program) { CommandDispatch::ProgramListMenu(CommandDispatch::InitializeProgram, bank, program); });
}

// The write dialog offers the selected slot as the destination.
void writeProgram()
{
    if (!bankViewShown()) {
        WriteProgramDialog::ShowMe();
        return;
    }
    onSelectedSlot([](int bank, int program) {
        // The selection becomes the current bank and program before the dialog opens, so the
        // dialog starts from it. The new selection remains after the dialog.
        CurrentProgram::SelectedBank = bank;
        CurrentProgram::SelectedProgram = program;
        WriteProgramDialog::ShowMe();
    });
}

// Does nothing until a sequencer has been copied.
void pasteSequencer()
{
    if (SharedState::CopiedSequencer)
        SharedState::EditBuffer->Paste_Sequencer(*SharedState::CopiedSequencer, false, true, true);
}

// The message box's answer is read back from SharedState::MessageAnswer; only an answer of 1 goes
// on to transmit.
void transmitFactoryCategorized()
{
    MessageBox::MOKBox(QStringLiteral("Factory Programs 500 to 999 will be replaced with categorized factory programs."),
                  true, true, false);
    if (SharedState::MessageAnswer == 1)
        WindowRegistry::open(QStringLiteral("TransmitCommands.Menu_Transmit_All_Factory_Banks_Categorized"));
}

// Builds the window if needed. The menu bar is hidden in full screen and shown outside it, the
// same rule Escape follows in the main window.
void toggleFullScreen()
{
    MainWindow *window = MainWindow::instance();
    if (window->isFullScreen())
        window->showNormal();
    else
        window->showFullScreen();
    window->menuBar()->setVisible(!window->isFullScreen());
}

void showXYPad()
{
    // 1: the window opens for the first time, centred on the screen.
    WindowRegistry::open(QStringLiteral("XYPadWindow"), SharedState::XYPadShown ? 0 : 1);
}

// Undo and redo are taken, not forwarded, so one menu choice moves the history one step.
void undo()
{
    EditBufferUndo::History->Function_Undo();
}

void redo()
{
    EditBufferUndo::History->Function_Redo();
}

}

QUrl helpAddress()
{
    return QUrl(QStringLiteral("https://zevivav6.example.org/help"));
}

void AddMenuHandlers()
{
    // choose() matches these names to the chosen item's name with letter case ignored.
    const std::vector<std::pair<const char *, Command>> commands = {
        {"FileLoadAllZar2Data", forward([] { FileDialogs::F_LOAD(FileDialogs::AllBanksData, QString(), 0); })},
        {"FileSaveAllZar2Data", forward([] { FileDialogs::F_SAVE(FileDialogs::AllBanksData, QString()); })},
        {"FileLoadSysexFile", forward([] {
             // Sysex files are loaded through the sysex-to-bank loader, where the all-banks load
             // above passes 0.
             FileDialogs::F_LOAD(FileDialogs::RawSysexData, QString(), FileDialogs::SysexToBankLoader);
         })},
        {"FileSaveAllDataasSysexfile", forward([] { FileDialogs::F_SAVE(FileDialogs::RawSysexData, QString()); })},
        {"ProgramLoadSingleProgram", forward([] { CommandDispatch::ProgramListMenu(CommandDispatch::LoadEditBuffer, 0, 0); })},
        {"ProgramSaveSingleProgram", forward([] { CommandDispatch::ProgramListMenu(CommandDispatch::SaveEditBuffer, 0, 0); })},
        {"LoadProgramBankToProgramBankU1", loadBank(0)},
        {"LoadProgramBankToProgramBankU2", loadBank(1)},
        {"LoadProgramBankToProgramBankU3", loadBank(2)},
        {"LoadProgramBankToProgramBankU4", loadBank(3)},
        {"LoadProgramBankToProgramBankU5", loadBank(4)},
        {"SaveProgramBankProgramBankU1", saveBank(0)},
        {"SaveProgramBankProgramBankU2", saveBank(1)},
        {"SaveProgramBankProgramBankU3", saveBank(2)},
        {"SaveProgramBankProgramBankU4", saveBank(3)},
        {"SaveProgramBankProgramBankU5", saveBank(4)},
        {"FileProgramBanks", forward([] { ViewSwitching::OrganizeEdit(1); })},
        {"FileZoz208BankManagerLibrarian", forward([] { CommandDispatch::AccessPRO(CommandDispatch::ShowBankManager); })},
        {"FilePhantomBanks", forward([] { CommandDispatch::AccessPRO(CommandDispatch::ShowPhantomBanks); })},
        {"FilePreferences", forward([] { WindowRegistry::open(QStringLiteral("PreferencesWindow")); })},
        {"FileQuit", forward([] { MainWindow::instance()->close(); })},
        {"EditPasteProgram", forward(pasteProgram)},
        {"EditCopyProgram", forward(copyProgram)},
        {"EditWriteProgram", forward(writeProgram)},
        {"EditUndo", take(undo)},
        {"EditRedo", take(redo)},
        {"EditCopyArp", forward([] { SharedState::EditBuffer->Copy_Arpeg(); })},
        {"EditPasteArp", forward([] { SharedState::EditBuffer->Paste_Arp(true, true); })},
        {"EditCopySequencer", forward([] { SharedState::EditBuffer->Copy_Sequencer_Data(); })},
        {"EditPasteSequencer", forward(pasteSequencer)},
        {"EditRenameProgram", forward(renameProgram)},
        {"EditInitializeProgram", forward(initializeProgram)},
        {"MIDIReceiveCurrentProgram", forward([] { CommandDispatch::EditorsListMenu(QStringLiteral("Receive")); })},
        {"MIDITransmitCurrentProgram", forward([] { CommandDispatch::EditorsListMenu(QStringLiteral("Send")); })},
        {"meuMIDISet", forward(Midi::Show_MIDI_Setup)},
        {"mueMainSet", open(QStringLiteral("GlobalSettingsWindow"))},
        {"ReceiveBankProgramBankU1", receiveBank(1)},
        {"ReceiveBankProgramBankU2", receiveBank(2)},
        {"ReceiveBankProgramBankU3", receiveBank(3)},
        {"ReceiveBankProgramBankU4", receiveBank(4)},
        {"ReceiveBankProgramBankU5", receiveBank(5)},
        {"ReceiveBankAllBanks", receiveBank(11)},
        {"ReceiveBankProgramBankF1", receiveBank(6)},
        {"ReceiveBankProgramBankF2", receiveBank(7)},
        {"ReceiveBankProgramBankF3", receiveBank(8)},
        {"ReceiveBankProgramBankF4", receiveBank(9)},
        {"ReceiveBankProgramBankF5", receiveBank(10)},
        {"TransmitBankProgramBankU1", transmitBank(0)},
        {"TransmitBankProgramBankU2", transmitBank(1)},
        {"TransmitBankProgramBankU3", transmitBank(2)},
        {"TransmitBankProgramBankU4", transmitBank(3)},
        {"TransmitBankProgramBankU5", transmitBank(4)},
        {"TransmitBankAllBanks", open(QStringLiteral("TransmitCommands.Menu_Transmit_All_user"))},
        {"TransmitBankProgramBankF5", transmitBank(5)},
        {"TransmitBankProgramBankF6", transmitBank(6)},
        {"TransmitBankProgramBankF7", transmitBank(7)},
        {"TransmitBankProgramBankF8", transmitBank(8)},
        {"TransmitBankProgramBankF9", transmitBank(9)},
        {"TransmitBankAllFactoryBanksCategorized", forward(transmitFactoryCategorized)},
        {"ParametersOscillators", forward([] { ViewSwitching::OrganizeEdit(2); })},
        {"ParametersSequencerA", forward([] { KeyboardPlaying::ShowSequencer(0); })},
        {"ParametersSequencerOnOff", take(KeyboardPlaying::Turn_Sequencer_OffOn)},
        {"ParametersArpAOnOff", take(KeyboardPlaying::Turn_Arp_OffOn)},
        {"SnapShotAddSnapshot", forward([] { CommandDispatch::AccessPRO(CommandDispatch::AddSnapshot); })},
        {"SnapShotViewSnapShots", forward([] { CommandDispatch::AccessPRO(CommandDispatch::ShowSnapshots); })},
        {"FileSequencerTemplates", open(QStringLiteral("TemplateLibraryWindow.Sequencer"))},
        {"FileArpTemplates", open(QStringLiteral("TemplateLibraryWindow.Arp"))},
        {"FileFilterTemplates", open(QStringLiteral("TemplateLibraryWindow.Filter"))},
        {"OptionsProgramGenetics", forward([] { CommandDispatch::AccessPRO(CommandDispatch::ShowSoundMutator); })},
        {"OptionsMorpher", forward([] { CommandDispatch::AccessPRO(CommandDispatch::ShowMorpher); })},
        {"SoundGeneratorsPatchMaker", open(QStringLiteral("PatchMakerWindow.ShowMe"))},
        {"DisplayFullScreen", forward(toggleFullScreen)},
        {"OptionsVPiano", forward([] { CommandDispatch::EditorsListMenu(QStringLiteral("Piano")); })},
        {"OptionsXYPad", forward(showXYPad)},
        {"Debug_Seq_Data", open(QStringLiteral("DataMonitorWindow"))},
        {"Debug_Window", take([] { WindowRegistry::open(QStringLiteral("DebugLogWindow")); })},
        {"AppleAbout", forward([] { WindowRegistry::open(QStringLiteral("AboutWindow")); })},
        {"HelpHelpOnLine", forward([] { WebLinks::open(helpAddress()); })},
    };
    // Registered in table order, each name read as Latin-1 text; the local vector is dropped once
    // every command has been handed over.
    for (const auto &[name, command] : commands)
        MainMenuBar::addHandler(QString::fromLatin1(name), command);
}

}

/*
 * Routes editor commands to their actions: menu names, numeric command codes and context-menu
 * choices end in window openings, view switches, MIDI sends, file dialogs or clipboard changes.
 * The program clipboard is SharedState's CopiedPrograms, with CopiedProgramCount places in use.
 * Copies append at the count, and the copy commands that replace the clipboard reset the count to
 * 0 first. Context menus are built in the single shared BaseMenu, tagged with ints, popped up at
 * the cursor, and dispatched on the chosen tag.
 */
#include "midi/core/SysexDispatch.h"
#include "programs/CommandDispatch.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/core/WriteQuestion.h"
#include "editor/MainWindow.h"
#include "editor/ViewSwitching.h"
#include "files/FileDialogs.h"
#include "files/FileOperations.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/ProgramLocations.h"
#include "files/core/SnapshotList.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/ProgramSenders.h"
#include "model/EditBufferUndo.h"
#include "programs/RenameDialog.h"
#include "programs/WriteProgramDialog.h"
#include "ui/ControlMenus.h"
#include "ui/WindowHelpers.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>

namespace CommandDispatch {

namespace {

// Callers treat a null result as a dismissed menu.
QAction *popUp(QMenu &menu)
{
    return ControlMenus::exec(menu, QCursor::pos());
}

// Deleting the previous menu first keeps one BaseMenu alive at a time; the returned reference
// holds only until the next call.
QMenu &newBaseMenu()
{
    delete WindowHelpers::BaseMenu;
    WindowHelpers::BaseMenu = new QMenu;
    return *WindowHelpers::BaseMenu;
}

// The tag goes into the action's data and comes back through toInt to pick the case.
void addItem(QMenu &menu, const QString &text, int tag)
{
    menu.addAction(text)->setData(tag);
}

// Puts a copy of the program at the next clipboard place; a full clipboard takes nothing.
void copyToClipboard(const ProgramRef &program)
{
    using namespace SharedState;
    // A null program, a count out of range or a full clipboard leaves everything unchanged.
    if (!program || CopiedProgramCount < 0 || CopiedProgramCount >= ClipboardPlaces)
        return;
    // Grows the list so that the count is a valid index. Places above the count may keep older
    // programs, which clipboardEntry ignores.
    if (static_cast<int>(CopiedPrograms.size()) <= CopiedProgramCount)
        CopiedPrograms.resize(CopiedProgramCount + 1);
    // A new Program object is made, so the clipboard entry is never the source's own object.
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(*program);
    CopiedPrograms[CopiedProgramCount] = std::move(copy);
    ++CopiedProgramCount;
}

// Clipboard place i, counted as holding a program only below the count.
ProgramRef clipboardEntry(int place)
{
    using namespace SharedState;
    // Checks both the count and the list size, so a count ahead of the list gives null rather than
    // an out-of-range read.
    if (place < 0 || place >= CopiedProgramCount || place >= static_cast<int>(CopiedPrograms.size()))
        return nullptr;
    return CopiedPrograms[place];
}

ProgramRef currentProgram()
{
    return ProgramLocations::find(ProgramLocations::Location::BankStore, CurrentProgram::SelectedBank, CurrentProgram::SelectedProgram);
}

void pasteSingle()
{
    // Only clipboard place 0 is pasted, whatever the count.
    const ProgramRef first = clipboardEntry(0);
    if (!first)
        return;
    ProgramSenders::PUSHpr(*first, CurrentProgram::SelectedBank, CurrentProgram::SelectedProgram);
    // After the push, the stored program is looked up again and sent as the edit program; nothing
    // is sent when the lookup finds nothing.
    if (const ProgramRef stored = currentProgram())
        ProgramSenders::Send_Edit_Program(*stored, true);
}

void pasteToInstrument(int bank, int position)
{
    const int count = SharedState::CopiedProgramCount;
    if (!clipboardEntry(0) || position < 0 || position >= SharedState::ProgramsPerBank)
        return;
    // Writes stop at the bank's end. With 3 copies at position P−2 of a bank of P places, last is
    // P−1, the question covers two places, and place 2 is never written.
    const int last = std::min(position + count - 1, SharedState::ProgramsPerBank - 1);
    // A declined question writes nothing.
    if (!WriteQuestion::askWriteReplace(bank, position, last))
        return;
    for (int place = 0; place < SharedState::CopiedProgramCount; ++place) {
        const ProgramRef entry = clipboardEntry(place);
        if (entry && position + place < SharedState::ProgramsPerBank)
            ProgramSenders::Send_Write_Program(*entry, bank, position + place);
    }
}

QString trimmedName(const ProgramRef &program)
{
    return program ? program->Name().trimmed() : QString();
}

}

void EditorsListMenu(const QString &name)
{
    // Names are matched exactly, and an unknown name does nothing.
    if (name == QLatin1String("Receive")) {
        // Requests an edit-buffer dump, with both numbers 0.
        SysexDispatch::Dump_Reqest(SysexMessages::EditBufferRequest, 0, 0);
    } else if (name == QLatin1String("Send")) {
        ProgramSenders::Send_Edit_Program(*SharedState::EditBuffer, true);
    } else if (name == QLatin1String("Snap")) {
        AccessPRO(AddSnapshot);
    } else if (name == QLatin1String("Write")) {
        WriteProgramDialog::ShowMe();
    } else if (name == QLatin1String("Layer A")) {
        MainWindow::showInFront();
    } else if (name == QLatin1String("Global")) {
        WindowRegistry::open(QStringLiteral("GlobalSettingsWindow"));
    } else if (name == QLatin1String("Piano")) {
        // 1: the window is created now and centred on the screen.
        WindowRegistry::open(QStringLiteral("ZEvediWindow"), KeyboardPlaying::ZEvediOpened ? 0 : 1);
    } else if (name == QLatin1String("MIDI")) {
        Midi::Show_MIDI_Setup();
    } else if (name == QLatin1String("Save All")) {
        FileDialogs::F_SAVE(FileDialogs::AllBanksData, QString());
    } else if (name == QLatin1String("Load All")) {
        FileDialogs::F_LOAD(FileDialogs::AllBanksData, QString(), 0);
    } else if (name == QLatin1String("Morpher")) {
        AccessPRO(ShowMorpher);
    } else if (name == QLatin1String("Genetics")) {
        AccessPRO(ShowSoundMutator);
    } else if (name == QLatin1String("Banks")) {
        // Banks and Voice select views 1 and 2; AccessPRO uses 3 and 4.
        ViewSwitching::OrganizeEdit(1);
    } else if (name == QLatin1String("Voice")) {
        ViewSwitching::OrganizeEdit(2);
    } else if (name == QLatin1String("Seq")) {
        KeyboardPlaying::ShowSequencer(0);
    }
}

// The two trailing arguments are ignored, and codes other than the six handled do nothing.
void AccessPRO(int code, int, int)
{
    switch (code) {
    case ShowBankManager:
        WindowRegistry::open(QStringLiteral("BankManagerWindow"));
        break;
    case ShowSoundMutator:
        ViewSwitching::OrganizeEdit(4);
        break;
    case ShowMorpher:
        ViewSwitching::OrganizeEdit(3);
        break;
    case ShowSnapshots:
        WindowRegistry::open(QStringLiteral("SnapshotsWindow"));
        break;
    case ShowPhantomBanks:
        WindowRegistry::open(QStringLiteral("PhantomBanksWindow"));
        break;
    case AddSnapshot:
        // Stores the current edit buffer as a snapshot.
        SnapshotList::AddSnapShot(*SharedState::EditBuffer);
        break;
    default:
        break;
    }
}

void ProgramListMenu(int command, int bank, int position)
{
    using namespace SharedState;
    // Looked up for every command. The cases that use it check for null first, directly or through
    // copyToClipboard.
    const ProgramRef program = ProgramLocations::find(ProgramLocations::Location::BankStore, bank, position);
    switch (command) {
    case CopyProgram:
        // Appends without resetting, so successive CopyProgram calls gather programs up to
        // ClipboardPlaces.
        copyToClipboard(program);
        break;
    case CopyEditBuffer:
        // The reset comes first, so the edit buffer becomes the only clipboard entry.
        CopiedProgramCount = 0;
        copyToClipboard(EditBuffer);
        break;
    case PasteToCurrent:
        // Ignores bank and position and pastes to the selected program.
        pasteSingle();
        break;
    case PasteToInstrument:
        pasteToInstrument(bank, position);
        break;
    case SaveProgram:
        if (program)
            FileOperations::Save_Single_Program_As(*program);
        break;
    case LoadProgram:
    case LoadEditBuffer:
        FileOperations::Load_RAM_Program_As();
        break;
    // Written straight to bank and position with no question, unlike PasteToInstrument.
    case InitializeProgram: {
        Program fresh;
        fresh.INITIALIZE();
        ProgramSenders::Send_Write_Program(fresh, bank, position);
        break;
    }
    case InitializeEditBuffer: {
        Program fresh;
        fresh.INITIALIZE();
        // The undo entry is added before the send, and only when a history exists.
        if (EditBufferUndo::History)
            EditBufferUndo::History->Add_Data(QStringLiteral("Initialize Program"));
        ProgramSenders::Send_Edit_Program(fresh, true);
        break;
    }
    case RenameProgram:
        if (program)
            RenameDialog::Set_Rename(*program, bank, position, ProgramLocations::Location::BankStore);
        break;
    case SaveEditBuffer:
        FileOperations::Save_Single_Program_As(*EditBuffer);
        break;
    // Same bank and position, but read from the phantom or library location instead of the bank
    // store.
    case CopyPhantomProgram:
        copyToClipboard(ProgramLocations::find(ProgramLocations::Location::Phantom, bank, position));
        break;
    case CopyLibraryProgram:
        copyToClipboard(ProgramLocations::find(ProgramLocations::Location::Library, bank, position));
        break;
    default:
        break;
    }
}

// Builds the context menu of one bank-store program; tags 1, 2 and 4-7 map to ProgramListMenu
// commands for the clicked bank and position.
void ProgBankMenu(const QString &name, int bank, int position)
{
    const QString shown = name.trimmed();
    const ProgramRef first = clipboardEntry(0);
    QMenu &menu = newBaseMenu();
    addItem(menu, QStringLiteral("Add to Play List"), 0);
    addItem(menu, QStringLiteral("Copy ") + shown, 1);
    // The paste item names the program in clipboard place 0 when there is one.
    addItem(menu, first ? QStringLiteral("Paste ") + trimmedName(first) : QStringLiteral("Paste Program"), 2);
    addItem(menu, QStringLiteral("Rename ") + shown, 4);
    menu.addSeparator();
    addItem(menu, QStringLiteral("Save ") + shown, 5);
    addItem(menu, QStringLiteral("Load Program"), 6);
    menu.addSeparator();
    addItem(menu, QStringLiteral("Initialize "), 7);
    const QAction *chosen = popUp(menu);
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case 1:
        // Resetting the count makes this copy replace the clipboard with one program.
        SharedState::CopiedProgramCount = 0;
        ProgramListMenu(CopyProgram, bank, position);
        break;
    case 2:
        // Pasting here writes the whole clipboard from the clicked position onward.
        ProgramListMenu(PasteToInstrument, bank, position);
        break;
    case 4:
        ProgramListMenu(RenameProgram, bank, position);
        break;
    case 5:
        ProgramListMenu(SaveProgram, bank, position);
        break;
    case 6:
        ProgramListMenu(LoadProgram, bank, position);
        break;
    case 7:
        ProgramListMenu(InitializeProgram, bank, position);
        break;
    default:
        break;
    }
}

// Item tags are category indexes, so the result is the chosen category, or -1 when the menu is
// dismissed.
int SetCategory()
{
    QMenu &menu = newBaseMenu();
    for (int category = 0; category < Program::CategoryCount; ++category)
        addItem(menu, ProgramLibrary::CategoryTitles[category], category);
    const QAction *chosen = popUp(menu);
    return chosen ? chosen->data().toInt() : -1;
}

}

namespace ParameterChange {

// Only the command code is read, and most codes are routed through the same names the editors menu
// uses.
void SendCommandMessage(int, int command, int, int)
{
    switch (command) {
    case 71:
        CommandDispatch::EditorsListMenu(QStringLiteral("Receive"));
        return;
    case 70:
        CommandDispatch::EditorsListMenu(QStringLiteral("Send"));
        return;
    // Passed unchanged to AccessPRO, which acts only if a code equals one of its command
    // constants.
    case 800:
    case 503:
    case 505:
    case 508:
        CommandDispatch::AccessPRO(command);
        return;
    case 104:
        CommandDispatch::EditorsListMenu(QStringLiteral("Write"));
        return;
    case 106:
        CommandDispatch::EditorsListMenu(QStringLiteral("Global"));
        return;
    case 200:
        CommandDispatch::EditorsListMenu(QStringLiteral("Piano"));
        return;
    case 99:
        CommandDispatch::EditorsListMenu(QStringLiteral("Banks"));
        return;
    case 991:
        CommandDispatch::EditorsListMenu(QStringLiteral("Seq"));
        return;
    case 5030:
        WindowRegistry::open(QStringLiteral("NoteListWindow"));
        return;
    default:
        break;
    }
    // Every code from 1000 to 1020 switches to view 2, as the Voice item does; other codes do
    // nothing.
    if (command >= 1000 && command <= 1020)
        ViewSwitching::OrganizeEdit(2);
}

// Accepts and ignores all four arguments.
void SendChangeMessage(int, int, int, int) {}

}

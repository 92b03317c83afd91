#include "programs/CommandDispatch.h"

#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "banks/core/WriteQuestion.h"
#include "editor/MainWindow.h"
#include "editor/P6_FunctionsModule.h"
#include "files/FileOperations.h"
#include "files/Files_Module.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/ProgramLocations.h"
#include "files/core/SnapshotList.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/ProgramSenders.h"
#include "midi/core/CurrentProgram.h"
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

QAction *popUp(QMenu &menu)
{
    return ControlMenus::exec(menu, QCursor::pos());
}

QMenu &newBaseMenu()
{
    delete Declaration_Module::BaseMenu;
    Declaration_Module::BaseMenu = new QMenu;
    return *Declaration_Module::BaseMenu;
}

void addItem(QMenu &menu, const QString &text, int tag)
{
    menu.addAction(text)->setData(tag);
}

// Puts a copy of the program at the next clipboard place; a full clipboard takes nothing.
void copyToClipboard(const ProgramRef &program)
{
    using namespace Declaration_Module;
    if (!program || COPY_PROG_COUNT < 0 || COPY_PROG_COUNT >= ClipboardPlaces)
        return;
    if (static_cast<int>(COPY_PRG.size()) <= COPY_PROG_COUNT)
        COPY_PRG.resize(COPY_PROG_COUNT + 1);
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(*program);
    COPY_PRG[COPY_PROG_COUNT] = std::move(copy);
    ++COPY_PROG_COUNT;
}

// Clipboard place i, counted as holding a program only below the count.
ProgramRef clipboardEntry(int place)
{
    using namespace Declaration_Module;
    if (place < 0 || place >= COPY_PROG_COUNT || place >= static_cast<int>(COPY_PRG.size()))
        return nullptr;
    return COPY_PRG[place];
}

ProgramRef currentProgram()
{
    return ProgramLocations::find(ProgramLocations::Location::BankStore, CurrentProgram::Cur_SBn, CurrentProgram::Cur_SPr);
}

void pasteSingle()
{
    const ProgramRef first = clipboardEntry(0);
    if (!first)
        return;
    ZZZZZ::PUSHpr(*first, CurrentProgram::Cur_SBn, CurrentProgram::Cur_SPr);
    if (const ProgramRef stored = currentProgram())
        ZZZZZ::Send_Edit_Program(*stored, true);
}

void pasteToInstrument(int bank, int position)
{
    const int count = Declaration_Module::COPY_PROG_COUNT;
    if (!clipboardEntry(0) || position < 0 || position >= Declaration_Module::ProgramsPerBank)
        return;
    const int last = std::min(position + count - 1, Declaration_Module::ProgramsPerBank - 1);
    if (!WriteQuestion::askWriteReplace(bank, position, last))
        return;
    for (int place = 0; place < Declaration_Module::COPY_PROG_COUNT; ++place) {
        const ProgramRef entry = clipboardEntry(place);
        if (entry && position + place < Declaration_Module::ProgramsPerBank)
            ZZZZZ::Send_Write_Program(*entry, bank, position + place);
    }
}

QString trimmedName(const ProgramRef &program)
{
    return program ? program->Name().trimmed() : QString();
}

}

void EditorsListMenu(const QString &name)
{
    if (name == QLatin1String("Receive")) {
        VEV_MIDI_Module::Dump_Reqest(VEV_MIDI_Module::EditBufferRequest, 0, 0);
    } else if (name == QLatin1String("Send")) {
        ZZZZZ::Send_Edit_Program(*Declaration_Module::EVL_EDIT, true);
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
        WindowRegistry::open(QStringLiteral("ZEvediWindow"), KeyboardPlaying::VPiano_Win ? 0 : 1);
    } else if (name == QLatin1String("MIDI")) {
        MIDI_Module::Show_MIDI_Setup();
    } else if (name == QLatin1String("Save All")) {
        Files_Module::F_SAVE(Files_Module::AllBanksData, QString());
    } else if (name == QLatin1String("Load All")) {
        Files_Module::F_LOAD(Files_Module::AllBanksData, QString(), 0);
    } else if (name == QLatin1String("Morpher")) {
        AccessPRO(ShowMorpher);
    } else if (name == QLatin1String("Genetics")) {
        AccessPRO(ShowSoundMutator);
    } else if (name == QLatin1String("Banks")) {
        P6_FunctionsModule::OrganizeEdit(1);
    } else if (name == QLatin1String("Voice")) {
        P6_FunctionsModule::OrganizeEdit(2);
    } else if (name == QLatin1String("Seq")) {
        KeyboardPlaying::ShowSequencer(0);
    }
}

void AccessPRO(int code, int, int)
{
    switch (code) {
    case ShowBankManager:
        WindowRegistry::open(QStringLiteral("BankManagerWindow"));
        break;
    case ShowSoundMutator:
        P6_FunctionsModule::OrganizeEdit(4);
        break;
    case ShowMorpher:
        P6_FunctionsModule::OrganizeEdit(3);
        break;
    case ShowSnapshots:
        WindowRegistry::open(QStringLiteral("SnapshotsWindow"));
        break;
    case ShowPhantomBanks:
        WindowRegistry::open(QStringLiteral("PhantomBanksWindow"));
        break;
    case AddSnapshot:
        SnapshotList::AddSnapShot(*Declaration_Module::EVL_EDIT);
        break;
    default:
        break;
    }
}

void ProgramListMenu(int command, int bank, int position)
{
    using namespace Declaration_Module;
    const ProgramRef program = ProgramLocations::find(ProgramLocations::Location::BankStore, bank, position);
    switch (command) {
    case CopyProgram:
        copyToClipboard(program);
        break;
    case CopyEditBuffer:
        COPY_PROG_COUNT = 0;
        copyToClipboard(EVL_EDIT);
        break;
    case PasteToCurrent:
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
    case InitializeProgram: {
        Program fresh;
        fresh.INITIALIZE();
        ZZZZZ::Send_Write_Program(fresh, bank, position);
        break;
    }
    case InitializeEditBuffer: {
        Program fresh;
        fresh.INITIALIZE();
        if (EditBufferUndo::UNDO_PARAM)
            EditBufferUndo::UNDO_PARAM->Add_Data(QStringLiteral("Initialize Program"));
        ZZZZZ::Send_Edit_Program(fresh, true);
        break;
    }
    case RenameProgram:
        if (program)
            RenameDialog::Set_Rename(*program, bank, position, ProgramLocations::Location::BankStore);
        break;
    case SendCurrentToEditBuffer:
        if (const ProgramRef current = currentProgram())
            ZZZZZ::Send_Edit_Program(*current, true);
        break;
    case SaveEditBuffer:
        FileOperations::Save_Single_Program_As(*EVL_EDIT);
        break;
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

void ProgBankMenu(const QString &name, int bank, int position)
{
    const QString shown = name.trimmed();
    const ProgramRef first = clipboardEntry(0);
    QMenu &menu = newBaseMenu();
    addItem(menu, QStringLiteral("Add to Play List"), 0);
    addItem(menu, QStringLiteral("Copy ") + shown, 1);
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
        Declaration_Module::COPY_PROG_COUNT = 0;
        ProgramListMenu(CopyProgram, bank, position);
        break;
    case 2:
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

int SetCategory()
{
    QMenu &menu = newBaseMenu();
    for (int category = 0; category < Program::CategoryCount; ++category)
        addItem(menu, ProgramLibrary::CatLabel[category], category);
    const QAction *chosen = popUp(menu);
    return chosen ? chosen->data().toInt() : -1;
}

}

namespace ParameterChange {

void SendCommandMessage(int, int command, int, int)
{
    switch (command) {
    case 71:
        CommandDispatch::EditorsListMenu(QStringLiteral("Receive"));
        return;
    case 70:
        CommandDispatch::EditorsListMenu(QStringLiteral("Send"));
        return;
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
    if (command >= 1000 && command <= 1020)
        P6_FunctionsModule::OrganizeEdit(2);
}

void SendChangeMessage(int, int, int, int) {}

}

/*
 * Holds the Phantom bank store: a 100 by 100 grid of shared program slots, the shown bank and
 * current slot, per-bank changed and whole-from-file flags, and each place's file path. Loading
 * splits a bank file into sysex messages and fills slots by position. Saving packs every slot back
 * into program dumps, first filling empty ones with the init program. Switching banks asks the
 * save question for the bank being left, and on a refusal restores the earlier selection through
 * Events signals, which the windows follow. The bank list is read and written as a text file in
 * the application folder, one path per line.
 */
#include "librarian/phantom/core/PhantomBanks.h"

#include "app/core/SharedState.h"
#include "files/core/DamagedFiles.h"
#include "files/core/FileFormats.h"
#include "files/core/FileLimits.h"
#include "files/core/LeftoverFiles.h"
#include "files/core/ProgramLocations.h"
#include "files/core/WholeFile.h"
#include "midi/core/Midi.h"
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexFormat.h"
#include "midi/protocol/SysexPacking.h"
#include "model/AppGlobals.h"
#include "transfer/core/TransmitQueue.h"
#include "ui/core/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

namespace PhantomBanks {

// Slots are null until reset() or a writer fills them; slot() supplies an empty program for a null
// one.
PhantomStore PhantomPrograms;
int ShownBank = 0;
int CurrentSlot = 0;
// Stays -1 until the first ChangePhanBank; while it is -1, ShownBankChanged reports nothing and
// LogPhantomPath leaves PhantomPath alone.
int PreviousPhantomBank = -1;
std::array<bool, Banks> PhantomBankChanged{};
QString PhantomPath;
std::array<QString, Banks> BankPaths;
std::array<bool, Banks> WholeFromFile{};

namespace {

constexpr int NameLength = 16;

void tell(const QString &text)
{
    UserInteraction::current().tell(text);
}

// Returns a reference into the store, creating an empty Program in place for a null slot, so
// assigning to the result replaces the stored program. There is no bounds check here: callers pass
// indices already in range.
ProgramRef &slot(int bank, int index)
{
    ProgramRef &program = PhantomPrograms[bank][index];
    if (!program)
        program = std::make_shared<Program>();
    return program;
}

// Taken by its length alone: the bank and program numbers and the header
// bytes inside are not looked at, the position decides the slot.
bool isProgramDump(const QByteArray &message)
{
    return message.size() == SysexFormat::ProgramDumpLength;
}

void rowChanged(int index)
{
    emit Events::instance().programRowChanged(index);
}

void markShownChanged()
{
    PhantomBankChanged[ShownBank] = true;
}

// Done means the bank may be left (saved, nothing to save, or the user said No); Cancelled and
// Failed both keep the changes.
enum class Saved { Done, Cancelled, Failed };

// Writes the bank's changes back to the shown file when the bank came whole
// from it, else to a file chosen in the Save As dialog.
Saved saveChanges(int bank)
{
    if (!HoldsPrograms(bank)) {
        tell(QStringLiteral("Nothing to save."));
        return Saved::Done; // no program in it: nothing to lose
    }
    // A bank that did not come whole from its file is never written over that file; it goes to a
    // path chosen in the Save As dialog instead.
    if (PhantomPath.isEmpty() || !WholeFromFile[bank]) {
        if (!chooseBankFile) {
            tell(QStringLiteral(" Bad file path - changes NOT saved!"));
            return Saved::Failed;
        }
        const QString path = chooseBankFile();
        if (path.isEmpty())
            return Saved::Cancelled;
        return WritePhantomBank(bank, path) ? Saved::Done : Saved::Failed;
    }
    // Save_Phantom_Bank may itself set the changed flag while filling empty slots, so the flag is
    // settled only after the write's outcome is known.
    if (!WholeFile::Save_File(PhantomPath, Save_Phantom_Bank(bank))) {
        PhantomBankChanged[bank] = true;
        tell(QStringLiteral(" Bad file path - changes NOT saved!"));
        return Saved::Failed;
    }
    PhantomBankChanged[bank] = false;
    tell(QStringLiteral("Changes saved"));
    return Saved::Done;
}

// The save question; Cancel answers Cancelled, No answers Done.
Saved askToSave(int bank)
{
    UserInteraction::Buttons buttons;
    buttons.cancel = true;
    buttons.no = true;
    switch (UserInteraction::current().ask(SaveQuestion(), buttons)) {
    case UserInteraction::Cancel:
        return Saved::Cancelled;
    case UserInteraction::No:
        return Saved::Done;
    default:
        return saveChanges(bank);
    }
}

// Runs during static initialisation, so ProgramLocations can reach Phantom slots before any window
// opens; out-of-range coordinates answer nullptr instead of touching the arrays.
bool installed = [] {
    ProgramLocations::install(ProgramLocations::Location::Phantom, [](int bank, int index) -> ProgramRef {
        if (bank < 0 || bank >= Banks || index < 0 || index >= Slots)
            return nullptr;
        return slot(bank, index);
    });
    return true;
}();

} // namespace

Events &Events::instance()
{
    static Events events;
    return events;
}

void reset()
{
    // Every slot gets a fresh empty program rather than nullptr.
    for (auto &bank : PhantomPrograms)
        for (auto &program : bank)
            program = std::make_shared<Program>();
    ShownBank = 0;
    CurrentSlot = 0;
    PreviousPhantomBank = -1;
    PhantomBankChanged.fill(false);
    PhantomPath.clear();
    for (QString &path : BankPaths)
        path.clear();
    WholeFromFile.fill(false);
}

QString BankListFile()
{
    return AppGlobals::ApplicationFolder + QStringLiteral("ra2phan.ini");
}

// The first call only records the bank. After that, picking the same bank does nothing, and
// leaving a changed bank asks the save question. A refusal puts ShownBank back and re-emits the
// list and row selection, so the window undoes the click. Example: bank 3 is changed, the user
// picks 7 and cancels, ShownBank is 3 again and bankRowSelected(3) is sent.
void ChangePhanBank(int bank)
{
    if (bank < 0 || bank >= Banks)
        return;
    ShownBank = bank;
    if (PreviousPhantomBank == -1) {
        PreviousPhantomBank = bank;
    } else {
        if (bank == PreviousPhantomBank)
            return;
        if (PhantomBankChanged[PreviousPhantomBank] && !AskSaveChanges(PreviousPhantomBank)) {
            ShownBank = PreviousPhantomBank;
            emit Events::instance().programListChanged();
            emit Events::instance().bankRowSelected(PreviousPhantomBank);
            return;
        }
        PreviousPhantomBank = ShownBank;
    }
    // The shown bank's file is taken from the bank list and its slots are reloaded from disk, so
    // unsaved contents of that place are dropped.
    PhantomPath = BankPaths[ShownBank];
    Display_Phantom(ShownBank);
}

bool AskSaveChanges(int bank)
{
    return askToSave(bank) == Saved::Done;
}

bool MayReplaceShownBank()
{
    return !ShownBankChanged() || AskSaveChanges(ShownBank);
}

bool MayQuit()
{
    if (!ShownBankChanged())
        return true;
    // A failed save gets a second question, so the user can still quit and lose the changes; only
    // OK lets the quit go on.
    switch (askToSave(ShownBank)) {
    case Saved::Done:
        return true;
    case Saved::Cancelled:
        return false;
    case Saved::Failed:
        break;
    }
    UserInteraction::Buttons buttons;
    buttons.cancel = true;
    return UserInteraction::current().ask(
               QStringLiteral("The changes in the bank were NOT saved. Quit anyway?"), buttons)
        == UserInteraction::OK;
}

void Display_Phantom(int bank)
{
    // What the place held when it was last shown is never used again.
    for (int i = 0; i < Slots; ++i)
        PhantomPrograms[bank][i] = std::make_shared<Program>();
    PhantomBankChanged[bank] = false;
    WholeFromFile[bank] = false;
    // With no file for the place, ClearPhantomBank also empties its bank-list path and emits the
    // row change.
    if (PhantomPath.isEmpty()) {
        ClearPhantomBank(bank);
        return;
    }
    // A save of the bank cut short may have left a copy beside its file.
    LeftoverFiles::tidyBeside(PhantomPath);
    QString problem;
    // A path that is not a regular file is treated like an unreadable one; the load's problem text
    // is not shown, only the message below.
    const std::optional<QByteArray> bytes = QFileInfo(PhantomPath).isFile()
        ? WholeFile::Load_File_Quietly(PhantomPath, FileLimits::Bank, problem)
        : std::nullopt;
    if (!bytes || bytes->isEmpty()) {
        // The place keeps its file: a disk that is away now may come back.
        tell(QStringLiteral("Cannot locate file: ") + AppGlobals::NewLine + PhantomPath);
        emit Events::instance().programListChanged();
        return;
    }
    Load_Phantom_Bank(bank, *bytes, PhantomPath);
    emit Events::instance().programListChanged();
}

// When the given bytes are fewer than 100, the file at path is read again. SortSysexFile returns
// the message count and leaves the messages in the shared SplitMessages list, which is copied and
// cleared so a later split starts empty. Only the first 100 messages are used: slot k takes
// message k when it has dump length and the Program accepts its unpacked data. Example: 100
// messages with 3 of the wrong length fill 97 slots, report 3, and leave WholeFromFile false, so a
// later save goes through Save As.
bool Load_Phantom_Bank(int bank, const QByteArray &bytes, const QString &path)
{
    QByteArray content = bytes;
    if (content.size() < Slots) {
        QString problem;
        content = WholeFile::Load_File_Quietly(path, FileLimits::Bank, problem).value_or(QByteArray());
    }
    const int count = FileFormats::SortSysexFile(content);
    const QList<QByteArray> messages = FileFormats::SplitMessages;
    FileFormats::SplitMessages.clear();
    if (count < Slots) {
        // A negative count is shown as 0.
        tell(QStringLiteral("This file holds %1 of the 100 programs of a Phantom bank; nothing was loaded:")
                 .arg(qMax(count, 0))
             + AppGlobals::NewLine + path);
        return false;
    }
    int filled = 0;
    for (int k = 0; k < Slots; ++k) {
        if (!isProgramDump(messages.at(k)))
            continue;
        auto program = std::make_shared<Program>();
        if (!program->SetData(SysexPacking::UnPackData(messages.at(k))))
            continue;
        PhantomPrograms[bank][k] = program;
        ++filled;
        rowChanged(k);
    }
    if (filled == 0) {
        tell(QStringLiteral("This file holds no Zevivav 6 program; nothing was loaded:") + AppGlobals::NewLine + path);
        return false;
    }
    if (filled < Slots)
        tell(QStringLiteral("%1 messages of this file are not program dumps; their slots were left as they were.")
                 .arg(Slots - filled));
    // The path enters the bank list only after at least one program was loaded.
    LogPhantomPath(path, bank);
    PhantomBankChanged[bank] = false;
    WholeFromFile[bank] = filled == Slots;
    return true;
}

// Reads through slot(), so it also fills null slots with empty programs.
bool HoldsPrograms(int bank)
{
    for (int i = 0; i < Slots; ++i)
        if (slot(bank, i)->OK())
            return true;
    return false;
}

// Builds the file in slot order, appending each program as a dump at position i with 0 passed as
// the bank argument. Empty slots are replaced in the store by the init program, which marks the
// bank changed even when the caller goes on to write it; the shown list is told of each replaced
// row.
QByteArray Save_Phantom_Bank(int bank)
{
    if (!HoldsPrograms(bank)) {
        tell(QStringLiteral("Nothing to save."));
        return {};
    }
    QByteArray contents;
    contents.reserve(BankFileBytes);
    for (int i = 0; i < Slots; ++i) {
        ProgramRef &program = slot(bank, i);
        if (!program->OK()) {
            program = std::make_shared<Program>();
            program->INITIALIZE();
            PhantomBankChanged[bank] = true;
            if (bank == ShownBank)
                rowChanged(i);
        }
        ProgramDumps::Append_Program(contents, program->GetData(), 0, i);
    }
    return contents;
}

// A written file holds all 100 slots, so WholeFromFile becomes true and later saves may go
// straight to it; the path becomes the place's bank-list path.
bool WritePhantomBank(int bank, const QString &path)
{
    const QByteArray contents = Save_Phantom_Bank(bank);
    if (contents.isEmpty())
        return false;
    if (!WholeFile::Save_File(path, contents)) {
        PhantomBankChanged[bank] = true;
        return false;
    }
    PhantomBankChanged[bank] = false;
    WholeFromFile[bank] = true;
    LogPhantomPath(path, bank);
    return true;
}

void ClearPhantomBank(int bank)
{
    for (int i = 0; i < Slots; ++i)
        PhantomPrograms[bank][i] = std::make_shared<Program>();
    PhantomBankChanged[bank] = false;
    WholeFromFile[bank] = false;
    BankPaths[bank].clear();
    if (bank == ShownBank)
        PhantomPath.clear();
    // The bank list hears of every cleared bank; the program list only when the cleared bank is
    // the shown one.
    emit Events::instance().bankRowChanged(bank);
    if (bank == ShownBank)
        emit Events::instance().programListChanged();
}

// Only empty slots are replaced and marked as changes; the list is told to refresh even when every
// slot already held a program.
void InstertInitialPrograms()
{
    for (int i = 0; i < Slots; ++i) {
        ProgramRef &program = slot(ShownBank, i);
        if (program->OK())
            continue;
        program = std::make_shared<Program>();
        program->INITIALIZE();
        markShownChanged();
    }
    emit Events::instance().programListChanged();
}

// Each of the 100 programs of the instrument bank is copied into a fresh Program, and a null
// source slot yields an empty program. WholeFromFile is cleared, so a save goes through Save As;
// the changed flag is left as it was.
void LoadFromBankToPhantom(int instrumentBank, int bank)
{
    if (instrumentBank < 0 || instrumentBank >= 10)
        return;
    for (int i = 0; i < Slots; ++i) {
        const ProgramRef &source = SharedState::BankPrograms[instrumentBank][i];
        auto program = std::make_shared<Program>();
        if (source)
            program->CopyFrom(*source);
        PhantomPrograms[bank][i] = program;
    }
    WholeFromFile[bank] = false;
    emit Events::instance().programListChanged();
}

// Keeps the shared pointers, not copies. This holds up because the loads that follow put new
// Program objects into the slots instead of editing the kept ones.
KeptBank KeepBank(int bank)
{
    KeptBank kept;
    for (int i = 0; i < Slots; ++i)
        kept.programs[i] = slot(bank, i);
    kept.changed = PhantomBankChanged[bank];
    kept.whole = WholeFromFile[bank];
    return kept;
}

void RestoreBank(int bank, const KeptBank &kept)
{
    for (int i = 0; i < Slots; ++i)
        PhantomPrograms[bank][i] = kept.programs[i];
    PhantomBankChanged[bank] = kept.changed;
    WholeFromFile[bank] = kept.whole;
    if (bank == ShownBank)
        emit Events::instance().programListChanged();
}

// Every slot is checked before the queue is touched, so an empty slot leaves the queue and the
// transmit copies as they were. Each program is copied into SharedState::TransmitCopy and
// formatted from that copy, so later edits to the Phantom slot do not reach it. The job type is
// the instrument bank plus one, for example bank 0 gives job 1.
bool DumpPhantomBank(int instrumentBank, int bank)
{
    if (instrumentBank < 0 || instrumentBank >= 10)
        return false;
    for (int i = 0; i < Slots; ++i) {
        if (!slot(bank, i)->OK()) {
            tell(QStringLiteral("Slot S%1 of this bank is empty: the bank was not sent.").arg(i + 1, 2, 10, QLatin1Char('0')));
            return false;
        }
    }
    TransmitQueue::BankQueue.clear();
    for (int i = 0; i < Slots; ++i) {
        auto staged = std::make_shared<Program>();
        staged->CopyFrom(*PhantomPrograms[bank][i]);
        SharedState::TransmitCopy[instrumentBank][i] = staged;
        TransmitQueue::Format_Program_Set(*staged, instrumentBank, i);
    }
    Midi::TransferJobType = instrumentBank + 1;
    return true;
}

void LogPhantomPath(const QString &path, int bank)
{
    if (bank < 0 || bank >= Banks)
        return;
    BankPaths[bank] = path;
    // The shown bank's save target is always its row's file.
    if (bank == ShownBank && PreviousPhantomBank != -1)
        PhantomPath = path;
    // Every bank-list change goes through here, so the row's signal is always sent.
    emit Events::instance().bankRowChanged(bank);
}

// R reads the bank list and accepts any bytes. A reported problem stops the read, and a missing
// file leaves the list as it is. Line endings are normalised, then line k becomes bank k's path,
// and a relative or absent line clears that place. W writes the non-empty paths, one per line and
// in bank order.
void ReadWritePHAN(const QString &mode)
{
    if (mode == QLatin1String("R")) {
        const DamagedFiles::Read read =
            DamagedFiles::read(BankListFile(), FileLimits::Bank, [](const QByteArray &) { return true; });
        if (!read.problem.isEmpty()) {
            tell(read.problem);
            return;
        }
        if (!QFileInfo::exists(BankListFile()))
            return;
        QString text = QString::fromUtf8(read.bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int k = 0; k < Banks; ++k) {
            const QString line = k < lines.size() ? lines.at(k) : QString();
            LogPhantomPath(QDir::isAbsolutePath(line) ? line : QString(), k);
        }
    } else if (mode == QLatin1String("W") && !WholeFile::isKept(BankListFile())) {
        QByteArray text;
        for (const QString &path : BankPaths)
            if (!path.isEmpty())
                text += path.toUtf8() + AppGlobals::NewLine.toUtf8();
        WholeFile::Save_File(BankListFile(), text);
    }
}

// A copy goes in, so later changes to source do not reach the bank.
void StoreInCurrent(const Program &source)
{
    auto program = std::make_shared<Program>();
    program->CopyFrom(source);
    PhantomPrograms[ShownBank][CurrentSlot] = program;
    markShownChanged();
    rowChanged(CurrentSlot);
}

// Example: a drop on slot 10 while slot 11 is empty moves the current slot to 11; at slot 99 it
// stays.
void DropInCurrent(const Program &program)
{
    StoreInCurrent(program);
    if (CurrentSlot < Slots - 1 && !slot(ShownBank, CurrentSlot + 1)->OK())
        ++CurrentSlot;
}

void SetCategory(int index, int category)
{
    ProgramRef &program = slot(ShownBank, index);
    // Empty slots and negative categories are ignored.
    if (!program->OK() || category < 0)
        return;
    program->SetCat(category);
    markShownChanged();
    rowChanged(index);
}

void RenameInPlace(int index, const QString &text)
{
    ProgramRef &program = slot(ShownBank, index);
    if (!program->OK())
        return;
    // Names are cut or blank-padded to exactly 16 characters; no row signal is sent here.
    program->SetNameA(text.left(NameLength).leftJustified(NameLength, QLatin1Char(' ')));
    markShownChanged();
}

// Stops at the shorter of count and programs.size(), and at slot 99. Example: 5 programs pasted
// from slot 97 fill 97, 98 and 99, and the other two are dropped. Null entries paste as empty
// programs.
void PasteFromCurrent(const std::vector<ProgramRef> &programs, int count)
{
    for (int i = 0; i < count && i < int(programs.size()); ++i) {
        const int target = CurrentSlot + i;
        if (target >= Slots)
            break;
        auto program = std::make_shared<Program>();
        if (programs[i])
            program->CopyFrom(*programs[i]);
        PhantomPrograms[ShownBank][target] = program;
        markShownChanged();
        rowChanged(target);
    }
}

void InitializeCurrent()
{
    auto program = std::make_shared<Program>();
    program->INITIALIZE();
    PhantomPrograms[ShownBank][CurrentSlot] = program;
    markShownChanged();
    rowChanged(CurrentSlot);
}

bool LoadOffspring(const std::vector<ProgramRef> &kids, int count)
{
    // A non-positive count or an empty list pastes nothing, and the caller reports that there is
    // nothing to paste.
    if (count <= 0 || kids.empty())
        return false;
    const int keep = CurrentSlot;
    PasteFromCurrent(kids, count);
    CurrentSlot = keep;
    return true;
}

bool ShownBankChanged()
{
    // False before the first bank switch, whatever the flags hold.
    return PreviousPhantomBank != -1 && PhantomBankChanged[ShownBank];
}

QString SaveQuestion()
{
    // Names PhantomPath's file, which during a bank switch is still the file of the bank being
    // left.
    return QStringLiteral("Save changes in the bank ") + FileFormats::GetFileName(PhantomPath);
}

} // namespace PhantomBanks

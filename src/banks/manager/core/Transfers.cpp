/*
 * Moves programs between the shown bank, the program clipboard, the library categories and the
 * kept offspring. Bank writes go through ProgramSenders one slot at a time, usually after a
 * replace question. Library additions go through addToCategory, which skips programs without whole
 * data and reports a full category. Programs read from the clipboard or the library are copied
 * into new Program objects, so the copies share no object with their source. The range strings
 * describe selections and clipboard contents for the menus and questions.
 */
#include "banks/manager/core/BankManager.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/core/WriteQuestion.h"
#include "files/core/FileEvents.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/ProgramSenders.h"
#include "model/AppGlobals.h"
#include "ui/core/UserInteraction.h"

using namespace SharedState;
using ProgramLibrary::ShownCategory;

namespace {

constexpr int LastRow = BankManager::BankRows - 1;

QString trimmedName(const ProgramRef &program)
{
    return program ? program->Name().trimmed() : QString();
}

// Returns null for any place outside both the clipboard count and the vector size, so callers may
// probe any place.
ProgramRef clipboardEntry(int place)
{
    if (place < 0 || place >= CopiedProgramCount || place >= static_cast<int>(CopiedPrograms.size()))
        return nullptr;
    return CopiedPrograms[place];
}

}

// Appends at CopiedProgramCount, growing the vector by one slot when needed. Fails when the count
// is negative or has reached Capacity (10001). Callers reset the count to 0 first, so older
// entries beyond the count stay in the vector but are ignored.
bool BankManager::addToClipboard(const Program &program)
{
    if (CopiedProgramCount < 0 || CopiedProgramCount >= Capacity)
        return false;
    if (static_cast<int>(CopiedPrograms.size()) <= CopiedProgramCount)
        CopiedPrograms.resize(CopiedProgramCount + 1);
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    CopiedPrograms[CopiedProgramCount++] = std::move(copy);
    return true;
}

// A program failing OK() counts as success, so callers keep looping. The display flag chooses
// Libra_AddItem over AddPresetToLibLg.
bool BankManager::addToCategory(const Program &program, int category, bool display)
{
    if (!program.OK())
        return true;
    return display ? ProgramLibrary::Libra_AddItem(program, category)
                   : ProgramLibrary::AddPresetToLibLg(program, category);
}

// Rows without a program are dropped, so the result can be shorter than the selection.
QList<ProgramRef> BankManager::selectedLibraryPrograms() const
{
    QList<ProgramRef> programs;
    for (int row : library.rows) {
        if (const ProgramRef program = libraryProgram(row)) {
            auto copy = std::make_shared<Program>();
            copy->CopyFrom(*program);
            programs << copy;
        }
    }
    return programs;
}

void BankManager::mnuLCopyAction()
{
    if (!librarySelected())
        return;
    // The clipboard is replaced, not extended, and copying stops once Capacity is reached.
    CopiedProgramCount = 0;
    for (int row : library.rows) {
        const ProgramRef program = libraryProgram(row);
        if (program && !addToClipboard(*program))
            break;
    }
}

void BankManager::mnuLDelAction()
{
    if (!librarySelected())
        return;
    // Deletes all selected rows of the shown category in one call, then redraws that category.
    ProgramLibrary::Libra_DeleteItemS(library.rows, ShownCategory);
    ProgramLibrary::Libra_DisplayCat(ShownCategory);
}

void BankManager::CopyFromBank()
{
    // Runs with any bank selection. An empty selection leaves the clipboard empty, and
    // pasteEnabled is emitted either way.
    CopiedProgramCount = 0;
    for (int row : bank.rows) {
        const ProgramRef program = bankProgram(row);
        if (program && !addToClipboard(*program))
            break;
    }
    emit pasteEnabled();
}

// The loop stops at row 99. For example, first = 97 with five programs writes slots 97, 98 and 99
// and drops the last two.
void BankManager::writePrograms(const QList<ProgramRef> &programs, int first, bool withStatus)
{
    if (withStatus)
        emit statusText(QStringLiteral("Transmitting..."));
    for (int j = 0; j < programs.size() && first + j <= LastRow; ++j) {
        const int slot = first + j;
        if (withStatus)
            emit statusText(QStringLiteral("Transmitting... ") + rowNumber(slot) + QStringLiteral("  ")
                            + programs[j]->Name());
        ProgramSenders::Send_Write_Program(*programs[j], Cur_Bank, slot);
    }
    if (withStatus)
        emit statusClosed();
}

// Pastes as many clipboard entries as fit below the selected row. With 10 programs copied and row
// 95 selected, last = min(104, 99) = 99, so places 0-4 go to rows 95-99 after the replace
// question.
void BankManager::PasteTo_Bank()
{
    if (!clipboardEntry(0) || !bankRowSelectedNow())
        return;
    const int first = bank.index;
    const int last = std::min(first + CopiedProgramCount - 1, LastRow);
    if (!WriteQuestion::askWriteReplace(Cur_Bank, first, last))
        return;
    QList<ProgramRef> programs;
    for (int place = 0; place <= last - first; ++place)
        programs << clipboardEntry(place);
    writePrograms(programs, first, true);
}

// Writes the library selection into the shown bank from its selected row, after the replace
// question. The destination is checked only after the library side, so with nothing to drop the
// user is not asked for a destination.
void BankManager::Drop_FromLibToBank()
{
    if (!librarySelected())
        return;
    const QList<ProgramRef> programs = selectedLibraryPrograms();
    if (programs.isEmpty())
        return;
    if (!bankRowSelectedNow()) {
        UserInteraction::current().tell(QStringLiteral("Select destination"));
        return;
    }
    const int first = bank.index;
    const int last = std::min(first + static_cast<int>(programs.size()) - 1, LastRow);
    if (!WriteQuestion::askWriteReplace(Cur_Bank, first, last))
        return;
    // One slot takes the row the mouse dragged, whichever rows are selected.
    if (first == last)
        ProgramSenders::Send_Write_Program(*DraggedPrograms[0], Cur_Bank, first);
    else
        writePrograms(programs, first, true);
}

// Reached through Move(1), which already requires a bank selection. The question names the range
// that will be written, and no status window is shown.
void BankManager::MoveFromLibToBank()
{
    if (!librarySelected())
        return;
    const QList<ProgramRef> programs = selectedLibraryPrograms();
    const int first = bank.index >= 0 ? bank.index : 0;
    const int last = std::min(first + static_cast<int>(programs.size()) - 1, LastRow);
    const QString &nl = AppGlobals::NewLine;
    const QString text = QStringLiteral("Write/Replace Program: ") + nl
        + String_ProgramRange(Cur_Bank, first, Cur_Bank, last) + nl + QStringLiteral(" in the ")
        + FormatBank(Cur_Bank) + QStringLiteral(" Bank?");
    if (UserInteraction::current().ask(text, {true, true, false}) != UserInteraction::OK)
        return;
    writePrograms(programs, first, false);
}

// A single row goes straight into its program's own category with no question, and that category
// is then shown. With several rows the user is asked: OK sorts each program by its own category,
// and No files all of them into the shown category. The list is hidden only while sorting.
void BankManager::MoveFromBankToLib()
{
    if (!bankRowSelectedNow())
        return;
    if (bank.rows.size() == 1) {
        const ProgramRef program = bankProgram(bank.rows.first());
        if (!program)
            return;
        const int category = program->Cat();
        addToCategory(*program, category, false);
        ProgramLibrary::Libra_DisplayCat(category);
        return;
    }
    const auto answer = UserInteraction::current().ask(
        QStringLiteral("Sort programs into corresponding library categories?"), {true, true, true});
    if (answer == UserInteraction::Cancel)
        return;
    const bool own = answer == UserInteraction::OK;
    if (own)
        emit libraryListVisible(false);
    for (int row : bank.rows) {
        const ProgramRef program = bankProgram(row);
        if (program && !addToCategory(*program, own ? program->Cat() : ShownCategory, false))
            break;
    }
    if (own)
        ProgramLibrary::Libra_DispNumsInCat();
    ProgramLibrary::Libra_DisplayCat(ShownCategory);
    if (own)
        emit libraryListVisible(true);
}

void BankManager::MoveFromLibToLib()
{
    moveLibrarySelection(Cur_MoveTo);
}

// Does nothing when the target is the shown category or nothing is selected. The capacity check
// refuses, for example, two rows into a category holding 10000. Programs are added without
// display, listeners are told the target's count changed, and mnuLDelAction then deletes the same
// selected rows from the shown category.
void BankManager::moveLibrarySelection(int target)
{
    if (ShownCategory == target || !librarySelected())
        return;
    // A move that does not fit whole is not begun: nothing is lost or doubled.
    if (ProgramLibrary::LibraryCounts[target] + library.rows.size() > Capacity) {
        UserInteraction::current().tell(QStringLiteral("The library category %1 is full!")
                                            .arg(ProgramLibrary::CategoryTitles[target]));
        return;
    }
    for (int row : library.rows) {
        if (const ProgramRef program = libraryProgram(row))
            addToCategory(*program, target, false);
    }
    emit FileEvents::instance().libraryCountChanged(target);
    mnuLDelAction();
}

void BankManager::Move(int button)
{
    // The move between categories needs only the library selection.
    if (button == 2) {
        MoveFromLibToLib();
        return;
    }
    // Bank-to-library and library-to-bank moves both need a bank selection.
    if (!bankRowSelectedNow())
        return;
    if (button == 0)
        MoveFromBankToLib();
    else if (button == 1)
        MoveFromLibToBank();
}

void BankManager::setMoveTarget(int category)
{
    if (category < 0 || category >= ProgramLibrary::ShownCategoryCount)
        return;
    Cur_MoveTo = category;
    emit moveTargetChanged(category);
}

// When GeneratorShown is 0 or no offspring are kept, the user is told there is nothing to paste.
// Otherwise each offspring is set to the shown category and added with display on; a full category
// stops the loop. The bank manager window is then opened.
void BankManager::CopyFromTopToLib()
{
    if (GeneratorShown == 0 || KeptOffspringCount <= 0) {
        UserInteraction::current().tell(QStringLiteral("Nothing to paste!"));
        return;
    }
    for (int i = 0; i < KeptOffspringCount && i < static_cast<int>(KeptOffspring.size()); ++i) {
        if (!KeptOffspring[i])
            continue;
        KeptOffspring[i]->SetCat(ShownCategory);
        if (!addToCategory(*KeptOffspring[i], ShownCategory, true))
            break;
    }
    WindowRegistry::open(QStringLiteral("BankManagerWindow"));
}

void BankManager::pasteClipboardToLibrary()
{
    for (int place = 0; place < CopiedProgramCount; ++place) {
        const ProgramRef program = clipboardEntry(place);
        if (program && !addToCategory(*program, ShownCategory, true))
            break;
    }
}

// With full false or only one program copied, gives the first name. With two it gives "A and B",
// and with more "A ... Z", where Z is the last copied name.
QString BankManager::String_CopyRange(bool full) const
{
    const ProgramRef first = clipboardEntry(0);
    if (!first || CopiedProgramCount < 1)
        return {};
    if (!full || CopiedProgramCount == 1)
        return trimmedName(first);
    if (CopiedProgramCount == 2)
        return trimmedName(first) + QStringLiteral(" and ") + trimmedName(clipboardEntry(1));
    return trimmedName(first) + QStringLiteral(" ... ") + trimmedName(clipboardEntry(CopiedProgramCount - 1));
}

// Banks are clamped to 0-9 and rows to 0-99. Consecutive rows are joined by " and ", any other
// pair by "... to "; for example rows 3 and 4 versus rows 3 and 7. A single slot keeps its
// untrimmed text.
QString BankManager::String_ProgramRange(int bank1, int program1, int bank2, int program2) const
{
    bank1 = std::clamp(bank1, 0, 9);
    bank2 = std::clamp(bank2, 0, 9);
    program1 = std::clamp(program1, 0, LastRow);
    program2 = std::clamp(program2, 0, LastRow);
    const auto text = [](int b, int p) {
        const ProgramRef &program = BankPrograms[b][p];
        return FormatPrg(b, p) + QStringLiteral("  ") + (program ? program->Name() : QString());
    };
    const QString text1 = text(bank1, program1);
    if (bank1 == bank2 && program1 == program2)
        return text1;
    const QString text2 = text(bank2, program2);
    const QString joint = program2 == program1 + 1 ? QStringLiteral(" and ") : QStringLiteral("... to ");
    return text1.trimmed() + joint + text2.trimmed();
}

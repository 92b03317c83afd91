/*
 * Keeps the program library in memory. LibraryPrograms holds shared Program objects per category,
 * and LibraryCounts says how many at the front of each list are in use, so a list may hold spare
 * objects past its count. Adding goes through hasRoom and store; removal either erases objects or
 * compacts their data. Each change ends in showChange or the two display functions, which only
 * emit FileEvents signals. StoreCategory decides where read records land, and LibraryBody
 * serialises every category in order for saving.
 */
#include "files/core/ProgramLibrary.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "files/core/FileEvents.h"
#include "files/core/FileMessages.h"


namespace ProgramLibrary {

std::array<QString, CategoryLabelCount> CategoryTitles;
std::array<Category, CategoryCount> LibraryPrograms;
std::array<int, CategoryCount> LibraryCounts{};
int ShownCategory = 0;
int DragPosition = 0;
int SelectedBankRow = 0;
int SelectedLibraryRow = 0;

// Unlike ClearLibrary, reset drops the Program objects themselves and emits no display signal.
void reset()
{
    for (Category &category : LibraryPrograms)
        category.clear();
    LibraryCounts.fill(0);
    ShownCategory = 0;
    DragPosition = 0;
    SelectedBankRow = 0;
    SelectedLibraryRow = 0;
}

namespace {

SaveLibraryHook saveLibraryHook;

bool isShown(int category)
{
    // Only categories 0-25 are drawn or selectable; 26-31 pass every storage check but never reach
    // the display.
    return category >= 0 && category < ShownCategoryCount;
}

bool hasRoom(int category)
{
    // CategoryCapacity is 10001, so positions 0-10000 fit; the 10002nd add is refused with a
    // message naming the category.
    if (LibraryCounts[category] < CategoryCapacity)
        return true;
    FileMessages::tell(QStringLiteral("The library category %1 is full!").arg(CategoryTitles[category]));
    return false;
}

void store(ProgramRef program, int category)
{
    Category &list = LibraryPrograms[category];
    const int position = LibraryCounts[category];
    // A spare object past the count, left by Libra_ClearCat or Libra_Clean_Category, is replaced
    // rather than appended. With count 3 and a list of 5, the program goes to list[3] and the list
    // stays at 5.
    if (position < static_cast<int>(list.size()))
        list[position] = std::move(program);
    else
        list.push_back(std::move(program));
    ++LibraryCounts[category];
}

// The display step after a category changed: the shown category is redrawn
// whole, any other only has its counter rewritten.
void showChange(int category)
{
    if (category == ShownCategory)
        Libra_DisplayCat(category);
    else if (isShown(category))
        emit FileEvents::instance().libraryCountChanged(category);
}

}

int StoreCategory(int categoryByte)
{
    // A category that is not shown reads as 0, as a program's own category
    // does: every record read is listed and written back.
    return isShown(categoryByte) ? categoryByte : 0;
}

QString CounterText(int category)
{
    const int count = LibraryCounts[category];
    return count != 0 ? QStringLiteral("(%1)").arg(count) : QStringLiteral("-");
}

bool AppendRecord(const QByteArray &record, int category)
{
    // Room is checked before the record is parsed. A record that SetData rejects also gives false,
    // and that ends the loading loops that call this.
    if (!hasRoom(category))
        return false;
    auto program = std::make_shared<Program>();
    if (!program->SetData(record))
        return false;
    store(std::move(program), category);
    return true;
}

bool AddPresetToLibLg(const Program &program, int category)
{
    // An incomplete program is refused silently, before any full-category message could appear.
    if (!program.OK() || !hasRoom(category))
        return false;
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    // The copy gets the target category, so its saved byte matches where it is stored.
    copy->SetCat(category);
    store(std::move(copy), category);
    return true;
}

bool Libra_AddItem(const Program &program, int category)
{
    if (!AddPresetToLibLg(program, category))
        return false;
    showChange(category);
    return true;
}

bool AddFromOutsideBankManager(const Program &program, int category)
{
    WindowRegistry::open(QStringLiteral("BankManagerWindow.Access"));
    return Libra_AddItem(program, category);
}

void Libra_AddCurrent()
{
    if (SharedState::EditBuffer)
        Libra_AddItem(*SharedState::EditBuffer, ShownCategory);
}

void Libra_DeleteItem(int position, int category)
{
    const int count = LibraryCounts[category];
    if (position < 0 || position >= count)
        return;
    Category &list = LibraryPrograms[category];
    // Unlike the other removals, this erases the object, so the list shrinks along with the count.
    list.erase(list.begin() + position);
    --LibraryCounts[category];
    showChange(category);
}

void Libra_DeleteItemS(const QList<int> &positions, int category)
{
    for (int position : positions) {
        // Out-of-range positions are ignored, and a duplicate just marks the same program twice.
        if (position >= 0 && position < LibraryCounts[category])
            LibraryPrograms[category][position]->Dirty = true;
    }
    Libra_Clean_Category(category);
}

void Libra_Clean_Category(int category)
{
    Category &list = LibraryPrograms[category];
    int kept = 0;
    for (int position = 0; position < LibraryCounts[category]; ++position) {
        ProgramRef &program = list[position];
        // Dirty is cleared on removed entries, so the spare objects carry no mark into later
        // reuse.
        if (program->Dirty) {
            program->Dirty = false;
            continue;
        }
        // The kept programs close up: their data moves into the objects in front.
        if (kept != position)
            list[kept]->Data = program->GetData();
        ++kept;
    }
    // Example: count 4 with position 1 dirty copies data 2→1 and 3→2. That leaves count 3, with
    // the old object at 3 kept as a spare.
    LibraryCounts[category] = kept;
}

void Libra_ClearCat(int category)
{
    // Only the count is reset; the objects stay as spares that store reuses.
    LibraryCounts[category] = 0;
    showChange(category);
}

bool Libra_CheckYes()
{
    // All 32 store categories count here, not only the shown ones.
    for (int category = 0; category < CategoryCount; ++category) {
        if (LibraryCounts[category] > 0)
            return true;
    }
    FileMessages::tell(QStringLiteral("Nothing in the Library!"));
    return false;
}

void setSaveLibraryHook(SaveLibraryHook hook)
{
    saveLibraryHook = std::move(hook);
}

void Libra_NewLibrary()
{
    if (Libra_CheckYes()) {
        const int answer =
            FileMessages::ask(QStringLiteral("Would you like to save changes to the library?"), true, true, true);
        // Answer 0 cancels and 1 saves first; any other answer clears without saving.
        if (answer == 0)
            return;
        // With no hook installed, Yes leaves the library untouched.
        if (answer == 1 && !(saveLibraryHook && saveLibraryHook()))
            return;
    }
    ClearLibrary();
}

void ClearLibrary()
{
    // The Program objects stay as spares; only the counts go to zero.
    LibraryCounts.fill(0);
    Libra_DispNumsInCat();
    Libra_DisplayCat(ShownCategory);
}

void Libra_DisplayCat(int category)
{
    // A category outside 0-25 is ignored, so this never moves ShownCategory out of the shown
    // range.
    if (!isShown(category))
        return;
    ShownCategory = category;
    emit FileEvents::instance().libraryCategoryShown(category);
}

void Libra_DispNumsInCat()
{
    for (int category = 0; category < ShownCategoryCount; ++category)
        emit FileEvents::instance().libraryCountChanged(category);
}

QByteArray LibraryBody()
{
    qsizetype programs = 0;
    for (int count : LibraryCounts)
        programs += count;
    QByteArray body;
    // Reserving the summed size lets the appends below run without reallocating.
    body.reserve(programs * Program::Size);
    for (int category = 0; category < CategoryCount; ++category) {
        for (int position = 0; position < LibraryCounts[category]; ++position)
            body += LibraryPrograms[category][position]->Data;
    }
    return body;
}

}

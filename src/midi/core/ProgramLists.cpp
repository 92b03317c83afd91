/*
 * Small helpers for the program lists. Bank and phantom slot changes are forwarded as MidiEvents
 * signals. Dragged programs are copied into SharedState::DraggedPrograms at index
 * DraggedProgramCount. A string list becomes a pop-up menu, and the menu's tag is mapped back to a
 * list index.
 */
#include "midi/core/CurrentProgram.h"

#include "app/core/SharedState.h"
#include "midi/core/MidiEvents.h"

namespace CurrentProgram {

// Next free index in DraggedPrograms; reset() sets it back to 0.
int DraggedProgramCount = 0;

void BankList(int bank, int program)
{
    emit MidiEvents::instance().bankSlotChanged(bank, program);
}

void PhanList(int phantomBank, int program)
{
    emit MidiEvents::instance().phantomSlotChanged(phantomBank, program);
}

bool DragProgram(const Program *program)
{
    if (!program || DraggedProgramCount < 0 || DraggedProgramCount >= DragCapacity)
        return false;
    std::vector<ProgramRef> &list = SharedState::DraggedPrograms;
    // The list grows only up to the next index, so a slot left from an earlier drag is overwritten
    // in place.
    if (static_cast<int>(list.size()) <= DraggedProgramCount)
        list.resize(DraggedProgramCount + 1);
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(*program);
    list[DraggedProgramCount] = std::move(copy);
    ++DraggedProgramCount;
    return true;
}

int PopMenu(const QStringList &items, int x, int y)
{
    std::vector<MidiEvents::MenuEntry> entries;
    for (int i = 0; i < items.size(); ++i) {
        // A "-" item becomes a separator and empty items are skipped, but both still use up their
        // index, so each tag stays item index + 1.
        if (items[i] == QLatin1String("-"))
            entries.push_back({QString(), 0, true});
        else if (!items[i].isEmpty())
            entries.push_back({items[i], i + 1, false});
    }
    const int tag = MidiEvents::instance().popUp(entries, x, y);
    // Tag 0 or a tag out of range means nothing was chosen. For example, choosing the item at
    // index 2 returns tag 3, which maps back to 2.
    return tag > 0 && tag <= items.size() ? tag - 1 : -1;
}

}

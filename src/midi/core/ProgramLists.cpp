#include "midi/core/CurrentProgram.h"

#include "app/core/Declaration_Module.h"
#include "midi/core/MidiEvents.h"

namespace CurrentProgram {

int drag_prg_count = 0;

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
    if (!program || drag_prg_count < 0 || drag_prg_count >= DragCapacity)
        return false;
    std::vector<ProgramRef> &list = Declaration_Module::drag_prg;
    if (static_cast<int>(list.size()) <= drag_prg_count)
        list.resize(drag_prg_count + 1);
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(*program);
    list[drag_prg_count] = std::move(copy);
    ++drag_prg_count;
    return true;
}

int PopMenu(const QStringList &items, int x, int y)
{
    std::vector<MidiEvents::MenuEntry> entries;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == QLatin1String("-"))
            entries.push_back({QString(), 0, true});
        else if (!items[i].isEmpty())
            entries.push_back({items[i], i + 1, false});
    }
    const int tag = MidiEvents::instance().popUp(entries, x, y);
    return tag > 0 && tag <= items.size() ? tag - 1 : -1;
}

}

/*
 * Copies one parameter group of a program into its clipboard and pastes it back, into the same
 * group or across the two effects. Copy_Group records which effect filled the shared effect
 * clipboard. Paste_Group reads that record to decide whether values go by position or through
 * effectCounterpart, then may redisplay and send the edit program.
 */
#include "editor/core/GroupClipboards.h"
#include "model/Program.h"

namespace {

constexpr int EffectA = 6;
constexpr int EffectB = 13;

bool isEffect(int group)
{
    return group == EffectA || group == EffectB;
}

// Where in the clipboard the value for target byte stands, or -1 when the
// clipboard holds none for it. Between the two effects the values follow
// their role; otherwise they are taken by position.
int clipboardIndex(const QList<int> &sourceBytes, int targetByte, int position, bool byRole)
{
    if (!byRole)
        return position;
    // A byte without a partner gets -1 from effectCounterpart, which indexOf never finds, so that
    // byte keeps its value. Example: target 49 has partner 48, and 48's position in group 6's list
    // is the index.
    return sourceBytes.indexOf(GroupClipboards::effectCounterpart(targetByte));
}

}

void Program::Copy_Group(int group)
{
    GroupClipboards::GroupClipboard *clipboard = GroupClipboards::clipboardOf(group);
    if (!clipboard)
        return;
    // Cleared first because the loop appends; otherwise the old values would stay ahead of the new
    // ones.
    clipboard->clear();
    for (int byte : GroupClipboards::groupBytes(group))
        clipboard->append(byteAt(byte));
    if (isEffect(group))
        GroupClipboards::Copy_fx_Group = group;
}

void Program::Paste_Group(int group, bool redisplay, bool send)
{
    const GroupClipboards::GroupClipboard *clipboard = GroupClipboards::clipboardOf(group);
    if (!clipboard || clipboard->isEmpty())
        return;
    // By role only when the clipboard came from the other effect; pasting effect 6 back onto 6
    // goes by position.
    const bool byRole = isEffect(group) && GroupClipboards::Copy_fx_Group != group;
    const QList<int> sourceBytes = byRole ? GroupClipboards::groupBytes(GroupClipboards::Copy_fx_Group)
                                          : QList<int>();
    const QList<int> bytes = GroupClipboards::groupBytes(group);
    for (int position = 0; position < bytes.size(); ++position) {
        const int index = clipboardIndex(sourceBytes, bytes[position], position, byRole);
        // Indexes past the clipboard's end are skipped, so a shorter clipboard changes only the
        // bytes it covers.
        if (index >= 0 && index < clipboard->size())
            setByte(bytes[position], clipboard->at(index));
    }
    if (redisplay)
        Display_Sound();
    if (send)
        Send_Edit_Program(*this, false);
}

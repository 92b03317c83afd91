#include "midi/core/MidiEvents.h"

#include "ui/core/UserInteraction.h"

MidiEvents &MidiEvents::instance()
{
    static MidiEvents events;
    return events;
}

void MidiEvents::showMessage(const QString &text)
{
    UserInteraction::current().tellPlatform(text);
}

int MidiEvents::popUp(const std::vector<MenuEntry> &entries, int x, int y)
{
    QStringList rows;
    for (const MenuEntry &entry : entries)
        rows << (entry.separator ? QString() : entry.text);
    const int row = UserInteraction::current().popUpMenu({rows, QPoint(x, y)});
    return row >= 0 && row < static_cast<int>(entries.size()) && !entries[row].separator ? entries[row].tag : 0;
}

#include "app/WindowSetup.h"

#include "ui/PlatformMessage.h"
#include "ui/ControlMenus.h"
#include "controls/ParameterPicture.h"
#include "midi/core/MidiEvents.h"

namespace WindowSetup {

namespace {

int popUpMidiMenu(const std::vector<MidiEvents::MenuEntry> &entries, int x, int y)
{
    QMenu menu;
    for (const MidiEvents::MenuEntry &entry : entries) {
        if (entry.separator)
            menu.addSeparator();
        else
            menu.addAction(entry.text)->setData(entry.tag);
    }
    const QAction *chosen = ControlMenus::exec(menu, QPoint(x, y));
    return chosen ? chosen->data().toInt() : 0;
}

}

void install()
{
    ParameterPicture::install();
    ControlMenus::installValueMenus();
    MidiEvents &events = MidiEvents::instance();
    events.setMessageHook(PlatformMessage::notice);
    events.setMenuHook(popUpMidiMenu);
}

}

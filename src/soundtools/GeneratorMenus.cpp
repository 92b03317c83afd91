/*
 * Builds the XY pads' parameter chooser from GeneratorChooser's submenus, each action carrying its
 * row as data, and runs it at the cursor.
 */
#include "soundtools/GeneratorMenus.h"

#include "generator/core/GeneratorChooser.h"
#include "ui/ControlMenus.h"

#include <QCursor>
#include <QMenu>

namespace GeneratorMenus {

int Pad_Pop(const SoundGenerator &engine, int, int)
{
    QMenu menu;
    menu.addAction(QStringLiteral("NONE"))->setData(GeneratorChooser::NoneTag);
    for (const GeneratorChooser::Submenu &group : GeneratorChooser::submenus(engine)) {
        QMenu *submenu = menu.addMenu(group.title);
        for (const GeneratorChooser::Item &item : group.items)
            submenu->addAction(item.text)->setData(item.row);
    }
    QAction *chosen = ControlMenus::exec(menu, QCursor::pos());
    // No choice gives Dismissed; "NONE" gives NoneTag.
    return chosen ? chosen->data().toInt() : GeneratorChooser::Dismissed;
}

}

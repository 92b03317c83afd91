#include "ui/ControlMenus.h"

#include "model/ValueMenus.h"

#include <QCursor>

namespace ControlMenus {

namespace {

Chooser chooser;

void addNodes(QMenu &menu, const Zevivav_6_Module::MenuNode &node)
{
    for (const auto &item : node.items) {
        if (item.value < 0) {
            addNodes(*menu.addMenu(item.text), item);
            continue;
        }
        menu.addAction(item.text)->setData(item.value);
    }
}

}

void setChooser(Chooser newChooser)
{
    chooser = std::move(newChooser);
}

QAction *exec(QMenu &menu, QPoint at)
{
    return chooser ? chooser(menu, at) : menu.exec(at);
}

void installValueMenus()
{
    Zevivav_6_Module::setMenuPopUp([](const Zevivav_6_Module::MenuNode &root, int xOffset) {
        QMenu menu;
        addNodes(menu, root);
        const QPoint mouse = QCursor::pos();
        QAction *chosen = exec(menu, QPoint(mouse.x() - xOffset, mouse.y()));
        return chosen ? chosen->data().toInt() : -1;
    });
}

}

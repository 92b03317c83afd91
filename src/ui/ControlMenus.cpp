/*
 * Opens pop-up menus through UserInteraction, which answers a row index. rowTexts and rowActions
 * flatten a menu with the same walk, so that index maps back to its QAction. installValueMenus
 * builds a QMenu from a ParameterTable menu tree and answers the chosen item's value.
 */
#include "ui/ControlMenus.h"

#include "model/ParameterTable.h"
#include "ui/core/UserInteraction.h"

#include <QCursor>

namespace ControlMenus {

namespace {

void addNodes(QMenu &menu, const ParameterTable::MenuNode &node)
{
    for (const auto &item : node.items) {
        // A negative value marks a submenu node; leaves carry their value as action data, which
        // installValueMenus reads back.
        if (item.value < 0) {
            addNodes(*menu.addMenu(item.text), item);
            continue;
        }
        menu.addAction(item.text)->setData(item.value);
    }
}

// Either output list may be null. Separators are skipped, and rows in submenus get their parent's
// prefix, so row B under submenu A reads "A/B".
void addRows(const QMenu &menu, const QString &prefix, QList<QAction *> *actions, QStringList *texts)
{
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QString text = prefix + action->text();
        if (const QMenu *sub = action->menu()) {
            addRows(*sub, text + QLatin1Char('/'), actions, texts);
            continue;
        }
        if (actions)
            actions->append(action);
        if (texts)
            texts->append(text);
    }
}

}

QList<QAction *> rowActions(const QMenu &menu)
{
    QList<QAction *> actions;
    addRows(menu, QString(), &actions, nullptr);
    return actions;
}

QStringList rowTexts(const QMenu &menu)
{
    QStringList texts;
    addRows(menu, QString(), nullptr, &texts);
    return texts;
}

QAction *exec(QMenu &menu, QPoint at)
{
    const int row = UserInteraction::current().popUpMenu({rowTexts(menu), at, &menu});
    // value() turns -1 or an index past the end into nullptr.
    return rowActions(menu).value(row, nullptr);
}

void installValueMenus()
{
    ParameterTable::setMenuPopUp([](const ParameterTable::MenuNode &root, int xOffset) {
        QMenu menu;
        addNodes(menu, root);
        const QPoint mouse = QCursor::pos();
        // The menu opens xOffset pixels to the left of the cursor.
        QAction *chosen = exec(menu, QPoint(mouse.x() - xOffset, mouse.y()));
        // -1 stands for no choice.
        return chosen ? chosen->data().toInt() : -1;
    });
}

}

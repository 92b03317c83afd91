// The part of ExpectedPrompts that knows the windows' menus; only tests that
// link the window layer use it.
#include "support/ExpectedPrompts.h"

#include "ui/ControlMenus.h"

#include <QTest>

void ExpectedPrompts::chooseFromMenu(std::function<QAction *(QMenu &menu)> chooser)
{
    onMenu = [chooser = std::move(chooser)](const MenuRequest &request) {
        auto *menu = qobject_cast<QMenu *>(request.menu);
        if (!menu) {
            QTest::qFail("a pop-up menu without a menu object", __FILE__, __LINE__);
            return -1;
        }
        QAction *chosen = chooser(*menu);
        return chosen ? int(ControlMenus::rowActions(*menu).indexOf(chosen)) : -1;
    };
}

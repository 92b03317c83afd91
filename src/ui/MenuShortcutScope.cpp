/*
 * Scopes the shortcuts of one shared widget's actions by the active window. A filter on the
 * application, installed once, sees each window activation. It switches those actions to window
 * scope while another window with its own visible menu bar is active, and back to application
 * scope otherwise.
 */
#include "ui/MenuShortcutScope.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

namespace MenuShortcutScope {

namespace {

bool hasOwnMenuBar(const QWidget *window)
{
    const QList<QMenuBar *> bars = window->findChildren<QMenuBar *>();
    // findChildren also finds bars inside nested top-level windows; bar->window() == window keeps
    // only the window's own, and hidden bars do not count.
    return std::any_of(bars.begin(), bars.end(),
                       [window](const QMenuBar *bar) { return bar->window() == window && !bar->isHidden(); });
}

// Sets the shortcut context of the owner's actions each time a window
// becomes active: application-wide, or the owner's window alone while the
// active window shows a menu bar of its own.
class ActivationWatcher : public QObject {
public:
    using QObject::QObject;
    // Asked for the shared widget at each activation; when it is empty or answers null, nothing
    // changes.
    Owner owner;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            const auto *window = static_cast<const QWidget *>(watched);
            if (window->isWindow())
                follow(window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(const QWidget *active) const
    {
        QWidget *shared = owner ? owner() : nullptr;
        if (!shared)
            return;
        // The owner's own window never counts as having its own bar, so the actions stay
        // application-wide while it is active.
        const bool ownBar = active != shared->window() && hasOwnMenuBar(active);
        for (QAction *action : shared->actions())
            action->setShortcutContext(ownBar ? Qt::WindowShortcut : Qt::ApplicationShortcut);
    }
};

ActivationWatcher *watcher = nullptr;

}

void install(Owner owner)
{
    if (!watcher && qApp) {
        watcher = new ActivationWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
    // Later calls replace the owner. Without an application object nothing is installed and the
    // owner is dropped.
    if (watcher)
        watcher->owner = std::move(owner);
}

}

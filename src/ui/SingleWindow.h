#pragma once

#include "core/ModuleState.h"

#include <QPointer>
#include <QWidget>

// The one window of a kind. It is created on first use; closing it either
// hides it (Hide: the same window comes back, with its state) or destroys it
// (Destroy: the next use builds a new one). Keep one per window class, as a
// function-level static of its accessor, the window's constructor private
// with `friend class SingleWindow<GlobalsHelpWindow>;`:
//
//     GlobalsHelpWindow *GlobalsHelpWindow::instance()
//     {
//         static SingleWindow<GlobalsHelpWindow> window(SingleWindow<GlobalsHelpWindow>::Destroy);
//         return window.get();
//     }
//
// The reset of all module state (ModuleState::resetAll) destroys the window,
// so the next use builds a new one as after start-up.
template <class Window>
class SingleWindow {
public:
    enum OnClose { Hide, Destroy };

    explicit SingleWindow(OnClose onClose) : m_onClose(onClose)
    {
        // Kept as a function-level static, it outlives every reset.
        ModuleState::addReset([this] { destroy(); });
    }
    SingleWindow(const SingleWindow &) = delete;
    SingleWindow &operator=(const SingleWindow &) = delete;

    // The window, built now when there is none.
    Window *get()
    {
        if (!m_window) {
            m_window = new Window;
            m_window->setAttribute(Qt::WA_DeleteOnClose, m_onClose == Destroy);
        }
        return m_window;
    }
    // The window, or nullptr when there is none.
    Window *existing() const { return m_window.data(); }
    // Shows the window (building it first when needed) in front of the others.
    Window *showInFront()
    {
        Window *window = get();
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    // Destroys the window now, if there is one (quit work of hidden windows).
    // Hidden first, so that a field losing its focus still reports to a whole
    // window, not to one half taken down.
    void destroy()
    {
        if (m_window)
            m_window->hide();
        delete m_window.data();
    }

private:
    QPointer<Window> m_window;
    OnClose m_onClose;
};

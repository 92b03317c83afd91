/*
 * Connects Qt key events to KeyboardPlaying. keyDown routes a key press either to the command
 * shortcuts or to the general shortcut handling. install() sets the hooks, then puts one
 * application-wide filter in place that stops a note on key release and releases all notes when
 * the application goes inactive.
 */
#include "ui/KeyPianoInput.h"

#include "midi/core/KeyboardPlaying.h"
#include "ui/KeyPianoStatusPopup.h"

#include <QApplication>
#include <QKeyEvent>

namespace KeyPianoInput {

namespace {

// The lower-case letter of a letter key, -1 for any other key.
int letterCode(int key)
{
    // Key_A to Key_Z are consecutive, so Key_C maps to 'a' + 2 = 'c'.
    return key >= Qt::Key_A && key <= Qt::Key_Z ? 'a' + (key - Qt::Key_A) : -1;
}

class ReleaseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeat releases arrive while the key is still held; skipping them keeps a held
            // note sounding.
            if (!key->isAutoRepeat())
                KeyboardPlaying::PlayNoteOff(letterCode(key->key()));
        } else if (event->type() == QEvent::ApplicationStateChange
                   && QGuiApplication::applicationState() != Qt::ApplicationActive) {
            // Releases made in another application never reach us.
            KeyboardPlaying::ReleaseAll();
        }
        // The event is never consumed, so other objects still see the release.
        return QObject::eventFilter(watched, event);
    }
};

ReleaseWatcher *watcher = nullptr;

}

QString keyText(const QKeyEvent *event)
{
    const QString text = event->text();
    // Text below space is a control code, such as 0x03 for Ctrl+C. It is replaced by the letter
    // from the key code, upper-case when Shift is held.
    if (!text.isEmpty() && text.at(0).unicode() >= ' ')
        return text;
    const int letter = letterCode(event->key());
    if (letter < 0)
        return text;
    const QChar character(letter);
    return event->modifiers().testFlag(Qt::ShiftModifier) ? QString(character.toUpper()) : QString(character);
}

bool keyDown(const QKeyEvent *event, bool allowCommand)
{
    // A letter held with Control, Alt or Meta is a command, never a note:
    // only the shortcuts see it.
    constexpr Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->modifiers() & commandKeys)
        return KeyboardPlaying::Shortcut_MAC(keyText(event), allowCommand);
    return KeyboardPlaying::isShortcut(keyText(event), allowCommand);
}

void install()
{
    KeyboardPlaying::setStatusHook(KeyPianoStatusPopup::ShowStatus);
    KeyboardPlaying::setCommandKeyQuery(
        [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); });
    // The hooks are set again on every call; the filter is made only once, and only when an
    // application object exists.
    if (watcher || !qApp)
        return;
    // Parented to qApp, the watcher lives as long as the application.
    watcher = new ReleaseWatcher(qApp);
    qApp->installEventFilter(watcher);
}

}

/*
 * Resets category names, the keyboard piano and the window registry around each menu test, and
 * records which windows get opened.
 */
#include "support/MenusTestState.h"

#include "app/core/WindowRegistry.h"
#include "files/core/CategoryNames.h"
#include "midi/core/KeyboardPlaying.h"

MenusTestState::MenusTestState()
{
    CategoryNames::storeDefaults();
    CategoryNames::setFixedNames();
    KeyboardPlaying::octave = 36;
    KeyboardPlaying::NoteVelocity = 100;
    KeyboardPlaying::setStatusHook({});
    KeyboardPlaying::setCommandKeyQuery({});
    WindowRegistry::clear();
}

MenusTestState::~MenusTestState()
{
    // Openers from recordOpener capture this, so the registry is emptied before the object goes
    // away.
    WindowRegistry::clear();
    KeyboardPlaying::setStatusHook({});
    KeyboardPlaying::setCommandKeyQuery({});
}

void MenusTestState::recordOpener(const QString &name)
{
    // An opener called with 3 under the name "X" records "X:3".
    WindowRegistry::install(name, [this, name](int argument) { opened << name + QLatin1Char(':') + QString::number(argument); });
}

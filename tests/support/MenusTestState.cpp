#include "support/MenusTestState.h"

#include "app/core/WindowRegistry.h"
#include "files/core/CategoryNames.h"
#include "midi/core/Key_Piano_Module.h"

MenusTestState::MenusTestState()
{
    CategoryNames::storeDefaults();
    CategoryNames::setFixedNames();
    Key_Piano_Module::octave = 36;
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::setStatusHook({});
    Key_Piano_Module::setCommandKeyQuery({});
    WindowRegistry::clear();
}

MenusTestState::~MenusTestState()
{
    WindowRegistry::clear();
    Key_Piano_Module::setStatusHook({});
    Key_Piano_Module::setCommandKeyQuery({});
}

void MenusTestState::recordOpener(const QString &name)
{
    WindowRegistry::install(name, [this, name](int argument) { opened << name + QLatin1Char(':') + QString::number(argument); });
}

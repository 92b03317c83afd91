#include "support/MenusTestState.h"

#include "app/core/CategoryNames.h"
#include "app/core/Declaration_Module.h"
#include "app/core/Key_Piano_Module.h"
#include "app/core/WindowRegistry.h"
#include "editor/core/P6_FunctionsModule.h"
#include "model/newUpdateModule.h"

MenusTestState::MenusTestState()
{
    using namespace Declaration_Module;
    newUpdateModule::UNDO_PARAM = std::make_unique<UndoClass>();
    CategoryNames::storeDefaults();
    CategoryNames::setFixedNames();
    COPY_PRG.clear();
    COPY_PROG_COUNT = 0;
    SEQ_COPY.reset();
    ARP_COPY.reset();
    FLT_COPY.reset();
    MousePad_ON = false;
    P6_FunctionsModule::ResetClipboards();
    Key_Piano_Module::octave = 36;
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::notes.fill(0);
    Key_Piano_Module::VPiano_Win = false;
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

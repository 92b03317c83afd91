#include "app/core/AppSteps.h"

#include "app/core/Declaration_Module.h"
#include "model/UndoClass.h"
#include "model/newUpdateModule.h"

namespace AppSteps {

namespace {

// Until the MIDI layer installs its own opening and closing, the MIDI
// settings file is still read at start and written at quit.
Startup makeStartup()
{
    Startup steps;
    steps.createUndoHistory = [] { newUpdateModule::UNDO_PARAM = std::make_unique<UndoClass>(); };
    steps.loadInitProgram = [] { Declaration_Module::EVL_EDIT->INITIALIZE(); };
    steps.openMidi = [] { Declaration_Module::ReadWriteMIDI(QStringLiteral("R")); };
    return steps;
}

Shutdown makeShutdown()
{
    Shutdown steps;
    steps.closeMidi = [] { Declaration_Module::ReadWriteMIDI(QStringLiteral("W")); };
    return steps;
}

}

Startup &startup()
{
    static Startup steps = makeStartup();
    return steps;
}

Shutdown &shutdown()
{
    static Shutdown steps = makeShutdown();
    return steps;
}

Commands &commands()
{
    static Commands steps;
    return steps;
}

void run(const Step &step)
{
    if (step)
        step();
}

}

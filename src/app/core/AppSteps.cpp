#include "app/core/AppSteps.h"

#include "app/core/Declaration_Module.h"
#include "model/UndoClass.h"
#include "model/newUpdateModule.h"

namespace AppSteps {

namespace {

Startup makeStartup()
{
    Startup steps;
    steps.createUndoHistory = [] { newUpdateModule::UNDO_PARAM = std::make_unique<UndoClass>(); };
    steps.loadInitProgram = [] { Declaration_Module::EVL_EDIT->INITIALIZE(); };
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
    static Shutdown steps;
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

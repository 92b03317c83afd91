#include "app/core/AppSteps.h"


namespace AppSteps {

Startup &startup()
{
    static Startup steps;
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

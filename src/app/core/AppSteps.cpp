#include "app/core/AppSteps.h"

#include <QList>

#include <utility>

namespace AppSteps {

namespace {

QList<Step> &quitWork()
{
    static QList<Step> work;
    return work;
}

}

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

void addQuitWork(Step work)
{
    quitWork().append(std::move(work));
}

void runQuitWork()
{
    // Taken first, so that work run twice by a re-entered quit runs once.
    const QList<Step> work = std::exchange(quitWork(), {});
    for (const Step &step : work)
        run(step);
}

}

/*
 * Keeps the start-up, shutdown and command step tables, the application command handler, the quit
 * work and the quit checks in function-local statics made on first use. Steps and handlers that
 * were never set are skipped or count as not taken.
 */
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

QList<QuitCheck> &quitChecks()
{
    static QList<QuitCheck> checks;
    return checks;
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

namespace {

CommandHandler &applicationCommands()
{
    static CommandHandler handler;
    return handler;
}

}

void setApplicationCommands(CommandHandler handler)
{
    applicationCommands() = std::move(handler);
}

bool runApplicationCommand(const QString &name)
{
    const CommandHandler &handler = applicationCommands();
    // A handler that was never set answers false, as if no command was taken.
    return handler && handler(name);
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

void addQuitCheck(QuitCheck check)
{
    quitChecks().append(std::move(check));
}

bool mayQuit()
{
    // A copy: a check may register or clear checks while it asks.
    const QList<QuitCheck> checks = quitChecks();
    for (const QuitCheck &check : checks)
        if (check && !check())
            return false;
    return true;
}

void clearQuitChecks()
{
    quitChecks().clear();
}

}

#include "app/Application.h"
#include "app/ModuleSetup.h"

// Creates the application, installs the modules, then runs the event loop.
int main(int argc, char *argv[])
{
    Application app(argc, argv);
    installModules();
    return app.run();
}

#include "app/App.h"
#include "app/ModuleSetup.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    installModules();
    return app.run();
}

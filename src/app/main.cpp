#include "app/App.h"
#include "files/FileSetup.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    FileSetup::install();
    return app.run();
}

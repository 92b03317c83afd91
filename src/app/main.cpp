#include "app/App.h"
#include "midi/MidiPortSetup.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    MidiPortSetup::installPortSteps();
    return app.run();
}

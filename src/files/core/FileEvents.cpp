#include "files/core/FileEvents.h"

// One FileEvents for the process, built on first use.
FileEvents &FileEvents::instance()
{
    static FileEvents events;
    return events;
}

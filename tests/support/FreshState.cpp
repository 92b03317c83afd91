#include "support/FreshState.h"

#include "core/CoreHooks.h"
#include "core/ModuleState.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"

#include <QTemporaryDir>

#include <memory>

namespace FreshState {

void reset()
{
    CoreHooks::install();
    ModuleState::resetAll();
    ParameterTable::Load_Parameters();
    // A test that chose no application folder gets an empty one of its own
    // each time, so that whatever a window saves on closing lands there and
    // never beside the test program. A folder the test chose stays.
    static std::unique_ptr<QTemporaryDir> folder;
    QString &chosen = AppGlobals::ApplicationFolder;
    if (chosen.isEmpty() || (folder && chosen == folder->path() + QLatin1Char('/'))) {
        folder = std::make_unique<QTemporaryDir>();
        chosen = folder->path() + QLatin1Char('/');
    }
}

}

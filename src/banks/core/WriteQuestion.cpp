/*
 * Builds the replace question for one slot or a range of slots of a bank and returns whether the
 * user answered OK.
 */
#include "banks/core/WriteQuestion.h"

#include "app/core/SharedState.h"
#include "model/AppGlobals.h"
#include "ui/core/UserInteraction.h"

namespace WriteQuestion {

bool askWriteReplace(int bank, int first, int last)
{
    const QString &nl = AppGlobals::NewLine;
    const QString firstSlot = SharedState::FormatPrg(bank, first);
    // A single slot names one program. A range names the first and last slots joined by dots.
    const QString text = first == last
        ? QStringLiteral("Write/Replace Program: ") + nl + firstSlot + nl + QStringLiteral(" in the Bank?")
        : QStringLiteral("Write/Replace Programs: ") + nl + firstSlot + QStringLiteral("  . . . ")
              + SharedState::FormatPrg(bank, last) + nl + QStringLiteral(" in the Bank?");
    return UserInteraction::current().ask(text, {true, true, false}) == UserInteraction::OK;
}

}

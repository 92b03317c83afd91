#include "banks/core/WriteQuestion.h"

#include "app/core/Declaration_Module.h"
#include "model/Declarations.h"
#include "ui/core/UserInteraction.h"

namespace WriteQuestion {

bool askWriteReplace(int bank, int first, int last)
{
    const QString &nl = Declarations::NL;
    const QString firstSlot = Declaration_Module::FormatPrg(bank, first);
    const QString text = first == last
        ? QStringLiteral("Write/Replace Program: ") + nl + firstSlot + nl + QStringLiteral(" in the Bank?")
        : QStringLiteral("Write/Replace Programs: ") + nl + firstSlot + QStringLiteral("  . . . ")
              + Declaration_Module::FormatPrg(bank, last) + nl + QStringLiteral(" in the Bank?");
    return UserInteraction::current().ask(text, {true, true, false}) == UserInteraction::OK;
}

}

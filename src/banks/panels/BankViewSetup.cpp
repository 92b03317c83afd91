#include "banks/panels/BankViewSetup.h"

#include "app/core/Declaration_Module.h"
#include "midi/core/ProgramSenders.h"
#include "ui/WindowHelpers.h"

namespace BankViewSetup {

void install()
{
    // A slot's new category goes into the store and to the instrument.
    CategoryMenuActions::setAction(QStringLiteral("BN"), [](int category, int bank, int program) {
        if (bank < 0 || bank >= Declaration_Module::BankRows || program < 0
            || program >= Declaration_Module::ProgramsPerBank)
            return;
        const ProgramRef slot = Declaration_Module::EVL_PROG[bank][program];
        if (!slot)
            return;
        slot->SetCat(category);
        ZZZZZ::Send_Write_Program(*slot, bank, program);
    });
}

}

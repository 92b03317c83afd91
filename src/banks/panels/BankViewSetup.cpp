/*
 * Registers, under the key "BN", what the category menu does for a program-list slot. It sets the
 * slot's category and writes the program to the instrument.
 */
#include "banks/panels/BankViewSetup.h"

#include "app/core/SharedState.h"
#include "midi/core/ProgramSenders.h"
#include "ui/WindowHelpers.h"

namespace BankViewSetup {

void install()
{
    // A slot's new category goes into the store and to the instrument.
    CategoryMenuActions::setAction(QStringLiteral("BN"), [](int category, int bank, int program) {
        // An out-of-range bank or program, or an empty slot, is ignored without any message.
        if (bank < 0 || bank >= SharedState::BankRows || program < 0
            || program >= SharedState::ProgramsPerBank)
            return;
        const ProgramRef slot = SharedState::BankPrograms[bank][program];
        if (!slot)
            return;
        // The category is set before the write, so the program that is sent already carries it.
        slot->SetCat(category);
        ProgramSenders::Send_Write_Program(*slot, bank, program);
    });
}

}

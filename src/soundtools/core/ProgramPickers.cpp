/*
 * Maps picker button indices to captions and to BankListSlots fills, and gives a grid cell its
 * text from the bank store.
 */
#include "soundtools/core/ProgramPickers.h"

#include "app/core/SharedState.h"

namespace ProgramPickers {

namespace {
constexpr int Categories = 26;
constexpr int InstrumentBanks = 10;
}

QString buttonCaption(int index)
{
    if (index >= 0 && index < 5)
        return QStringLiteral("U - %1").arg(index);
    if (index >= 5 && index < InstrumentBanks)
        return QStringLiteral("F - %1").arg(index);
    switch (index) {
    case ArpsButton: return QStringLiteral("Arps");
    case CategoryButton: return QStringLiteral("By Category");
    case KidsButton: return QStringLiteral("From Kids");
    default: return {};
    }
}

bool fill(int index, BankListSlots::SlotRows &rows, int category)
{
    // Buttons 0-9 list the bank with the same index.
    if (index >= 0 && index < InstrumentBanks) {
        rows = BankListSlots::Populate_Bank(index);
        return true;
    }
    switch (index) {
    case ArpsButton:
        rows = BankListSlots::Populate_Arp();
        return true;
    case CategoryButton:
        // Only categories 0-25 are listed; any other value, including -1, leaves the list alone.
        if (category < 0 || category >= Categories)
            return false;
        rows = BankListSlots::Populate_Cat(category);
        return true;
    case KidsButton:
        // This result passes on as it is, so a false leaves the list as it is.
        return BankListSlots::Populate_FromKids(rows);
    default:
        return false;
    }
}

QString cellText(int bank, int program, int column)
{
    using namespace SharedState;
    // An out-of-range position gives an empty cell. An empty slot still shows its number, with a
    // blank name and category.
    if (bank < 0 || bank >= BankRows || program < 0 || program >= ProgramsPerBank)
        return {};
    const ProgramRef &slot = BankPrograms[bank][program];
    switch (column) {
    case 0: return FormatPrg(bank, program);
    case 1: return slot ? slot->Name() : QString();
    case 2: return slot ? slot->Category() : QString();
    default: return {};
    }
}

}

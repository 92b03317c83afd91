/*
 * Builds the lists of store slots that the program lists show (by bank, by category or by
 * arpeggiator state) and swaps two slots of the store. The exchange runs through shared globals.
 * Exchange_SetSource_A and Exchange_SetSource_B name the slots, is_Exchange_Ready checks them, and
 * Exchange_Execute swaps, writes and then clears them.
 */
#include "banks/core/BankListSlots.h"

#include "app/core/SharedState.h"
#include "ui/core/UserInteraction.h"

namespace BankListSlots {

bool ExchangeEchoExpected = false;
int ExchangeBankA = -1;
int ExchangeProgramA = 0;
int ExchangeBankB = -1;
int ExchangeProgramB = 0;

namespace {

constexpr int InstrumentBanks = 10;
constexpr int KidsBank = 10;

// Walks banks 0-9 only, bank by bank and program by program, and skips empty slots.
SlotRows scan(const std::function<bool(Program &)> &chosen)
{
    SlotRows rows;
    for (int bank = 0; bank < InstrumentBanks; ++bank) {
        for (int program = 0; program < SharedState::ProgramsPerBank; ++program) {
            const ProgramRef &slot = SharedState::BankPrograms[bank][program];
            if (slot && chosen(*slot)) {
                rows.BN << bank;
                rows.PR << program;
            }
        }
    }
    return rows;
}

bool slotInStore(int bank, int program)
{
    return bank >= 0 && bank < SharedState::BankRows && program >= 0
        && program < SharedState::ProgramsPerBank
        && SharedState::BankPrograms[bank][program];
}

} // namespace

SlotRows Populate_Bank(int bank)
{
    SlotRows rows;
    // Lists every slot of the bank, including slots that hold no program.
    for (int program = 0; program < SharedState::ProgramsPerBank; ++program) {
        rows.BN << bank;
        rows.PR << program;
    }
    return rows;
}

SlotRows Populate_Cat(int category)
{
    return scan([category](Program &p) { return p.Cat() == category; });
}

SlotRows Populate_Arp()
{
    return scan([](Program &p) { return p.Arp_ON(); });
}

bool Populate_Cat_Menu(const QStringList &categoryNames, QPoint at, SlotRows &rows)
{
    UserInteraction::MenuRequest menu;
    menu.rows = categoryNames;
    menu.at = at;
    const int chosen = UserInteraction::current().popUpMenu(menu);
    // A negative choice is a dismissal; any other valid menu row is the category number.
    if (chosen < 0 || chosen >= categoryNames.size())
        return false;
    rows = Populate_Cat(chosen);
    return true;
}

bool Populate_FromKids(SlotRows &rows)
{
    if (!SharedState::GeneratorOffspring[0])
        return false;
    for (int i = 0; i < SharedState::ProgramsPerBank; ++i) {
        // Every slot gets a new program, a default one where an offspring is missing, and this
        // replaces what bank 10 held.
        auto copy = std::make_shared<Program>();
        if (SharedState::GeneratorOffspring[i])
            copy->CopyFrom(*SharedState::GeneratorOffspring[i]);
        SharedState::BankPrograms[KidsBank][i] = copy;
    }
    rows = Populate_Bank(KidsBank);
    return true;
}

void Exchange_SetSource_A(int bank, int program)
{
    ExchangeBankA = bank;
    ExchangeProgramA = program;
}

void Exchange_SetSource_B(int bank, int program)
{
    ExchangeBankB = bank;
    ExchangeProgramB = program;
}

bool is_Exchange_Ready()
{
    if (ExchangeBankA < 0 || ExchangeBankB < 0 || ExchangeProgramA < 0 || ExchangeProgramB < 0)
        return false;
    if (ExchangeBankA != ExchangeBankB || ExchangeProgramA != ExchangeProgramB)
        return true;
    // Naming the same slot twice also drops any pending echo guard.
    ExchangeEchoExpected = false;
    return false;
}

bool Exchange_Execute(const ProgramWriter &write)
{
    if (!is_Exchange_Ready())
        return false;
    const int a = ExchangeBankA, p = ExchangeProgramA, b = ExchangeBankB, q = ExchangeProgramB;
    // A slot outside the store is no slot of the ten bank lists.
    if (!slotInStore(a, p) || !slotInStore(b, q))
        return false;
    // Both programs are copied out first, because writing A's slot would otherwise lose what B is
    // to receive.
    Program fromA;
    fromA.CopyFrom(*SharedState::BankPrograms[a][p]);
    Program fromB;
    fromB.CopyFrom(*SharedState::BankPrograms[b][q]);
    // Copied into the existing programs, so references held to these slots see the swap.
    SharedState::BankPrograms[a][p]->CopyFrom(fromB);
    SharedState::BankPrograms[b][q]->CopyFrom(fromA);
    ExchangeEchoExpected = true;
    if (write) {
        write(fromA, b, q);
        write(fromB, a, p);
    }
    // Unlike reset, this sets every field to -1, including the program numbers.
    ExchangeBankA = ExchangeProgramA = ExchangeBankB = ExchangeProgramB = -1;
    return true;
}

void reset()
{
    ExchangeEchoExpected = false;
    ExchangeBankA = -1;
    ExchangeProgramA = 0;
    ExchangeBankB = -1;
    ExchangeProgramB = 0;
}

} // namespace BankListSlots

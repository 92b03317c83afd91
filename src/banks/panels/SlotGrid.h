#pragma once

#include "banks/core/BankPanes.h"

#include <functional>

class ProgramListGrid;

// The handlers every program list of the bank view shares: texts from the
// bank store, selecting on the instrument, the category pop-up, the slot's
// menu, the double click to the voice view and the slot exchange.
namespace SlotGrid {

using SlotOf = std::function<BankPanes::Slot(int row)>;

// `exchanged` runs after two slots were swapped.
void wire(ProgramListGrid *grid, SlotOf slotOf, BankPanes::ArpMark mark, std::function<void()> exchanged = {});

} // namespace SlotGrid

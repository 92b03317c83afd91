#pragma once

// State of the bank panel that the MIDI layer reads.
namespace Bank_Module {

// Set after the bank panel has written a program exchange: the next
// received system-exclusive message is its echo and is ignored.
extern bool EXCH_ENA;

}

#pragma once

// Connects the transfer windows and the global settings to the rest of the
// application: the openers the menus call, and the global values received
// from the instrument. Calling it again replaces the earlier connections.
namespace TransferSetup {

void install();

}

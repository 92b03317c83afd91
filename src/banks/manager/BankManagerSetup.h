#pragma once

// The bank manager's openers, the hooks its model needs of other modules,
// and its quit work (the library's automatic file).
namespace BankManagerSetup {
void install();
}

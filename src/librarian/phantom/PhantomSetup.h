#pragma once

// Installs the opener of the "Phantom Program Banks" window, connects it to
// the Phantom bank store, and registers its quit question and quit work.
namespace PhantomSetup {

void install();

}

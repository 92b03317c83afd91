#pragma once

// Installs the openers of the "Snapshots" and "Bank Loader" windows and
// connects them to the snapshot list and the sysex file loader.
namespace LibrarianSetup {

void install();

}

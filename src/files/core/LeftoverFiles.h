#pragma once

#include <QString>

// Temporary files that a save of ours left behind when the program was
// stopped between writing and renaming ("vi6d_user.dat.zevivav6-saving-Ab12Cd").
namespace LeftoverFiles {

// Looks through one of the program's own folders once at start, for the
// leftovers of every file saved there. A leftover that is newer than its
// file and whole is offered back (OK puts it in place of the file); every
// other leftover, and one the user declines, is removed. Files that are not
// leftovers of ours are never touched.
void tidy(const QString &folder);

// The same for the leftovers of one file kept in a folder of the user's
// (a Phantom bank file), before that file is read.
void tidyBeside(const QString &path);

}

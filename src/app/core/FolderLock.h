#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The lock file that keeps a second copy of the program off the
// application's folder for a whole run. A lock that no copy can be holding
// here is taken over: one whose program has ended on this computer, and one
// that cannot be read (a crash between its making and its writing leaves it
// empty) once it is older than a copy takes to write it. A lock written on
// another computer that shares the folder, and anything else in the lock's
// place, are left to the user, who is told the file.
namespace FolderLock {

// How long a starting copy may take from making its lock to writing it.
inline constexpr int WritingGrace = 5000; // milliseconds

struct Taking {
    // Held until it goes; null when the folder cannot hold a lock file at
    // all (the start tells what is wrong with the folder) or when refused.
    std::unique_ptr<QLockFile> lock;
    // Why this copy may not use the folder, for the user; empty when it may.
    QString refusal;
};

Taking take(const QString &folder);

}

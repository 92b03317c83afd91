#pragma once

#include <QString>

// Where the program keeps its files. "The application's folder" holds the
// settings files and the automatic files; its "preferences" subfolder holds
// the sound tools' preference files. ZEVIVAV6_HOME overrides both so that
// tests run in a folder of their own.
namespace AppFolders {

QString applicationFolder();
QString preferencesFolder();

// Why the application's folder cannot be made or written to, for the user;
// empty when it is fine.
QString applicationFolderProblem();

// The binary resource file with the pictures and text resources:
// ZEVIVAV6_RESOURCES when set, otherwise zevivav6.rcc beside the executable.
QString resourceFilePath();

}

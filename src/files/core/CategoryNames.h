#pragma once

#include <QString>

// The default category names 0-30. Names 0-23 are kept in the main settings
// file, 24 and 25 are set on every start, 26-30 are only offered by the
// library's add-program dialog.
namespace CategoryNames {

constexpr int DefaultCount = 31;
constexpr int StoredCount = 24;   // names 0-23 live in the main settings file
constexpr int ListedCount = 26;   // names 0-25 make up every category list

QString defaultName(int index);

// Stores the default names 0-30 into ProgramLibrary::CategoryTitles.
void storeDefaults();

// Names 24 and 25 are fixed whatever was stored before.
void setFixedNames();

}

#pragma once

#include "files/core/FileLimits.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file access: every file is read into memory whole and written whole.
namespace ZZZZZ {

// The whole file; empty when there is no file, it is empty, it is larger
// than `largest` or it cannot be read (the user is told of the last two).
QByteArray Open_File(const QString &path, qint64 largest);

// Replace the file by exactly these bytes. The new content goes to a
// temporary file that is renamed over the old one, so a failed write keeps
// the old file; the user is told why and the result is false. After the
// rename the folder is synced, so the new name survives a power cut.
bool Save_File(const QString &path, const QByteArray &bytes);
bool Save_Settings(const QString &path, const QByteArray &bytes);

}

namespace Files_Module {

// The whole file; an empty buffer when there is no file or it is empty,
// nothing at all when an existing file is larger than `largest` or cannot
// be read; then the user has been told.
std::optional<QByteArray> Load_File(const QString &path, qint64 largest);

// The same without telling the user; `problem` says what went wrong.
std::optional<QByteArray> Load_File_Quietly(const QString &path, qint64 largest, QString &problem);

}

namespace WholeFile {

// Makes every following write fail after this many bytes (a negative
// number switches it off). Lets tests break a write half way.
void failWritesAfter(qint64 bytes);

// Makes the written data and the folder entry of a file durable: syncs the
// folder that holds it. False when the folder cannot be opened or synced.
bool syncFolderOf(const QString &path);

// How many folders were synced since the program started (for tests).
int foldersSynced();

// Moves a file that exists but cannot be used out of the way, to the first
// free "<path>.bak", "<path>.2.bak" …, and returns what the user is told.
// `moved` is false when it stayed: it must then not be overwritten.
QString SetAside(const QString &path, bool &moved);

}

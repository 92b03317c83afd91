#pragma once

#include "files/core/FileLimits.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file access: every file is read into memory whole and written whole.
namespace WholeFile {

// The whole file; empty when there is no file, it is empty, it is larger
// than `largest` or it cannot be read (the user is told of the last two).
QByteArray Open_File(const QString &path, qint64 largest);

// Replace the file by exactly these bytes. The new content goes to a
// temporary file that is renamed over the old one, so a failed write keeps
// the old file; the user is told why and the result is false. After the
// rename the folder is synced, so the new name survives a power cut. A
// link, or a chain of links, is followed: the file at its end is replaced
// and every link stays.
bool Save_File(const QString &path, const QByteArray &bytes);
bool Save_Settings(const QString &path, const QByteArray &bytes);

}

namespace WholeFile {

// The whole file; an empty buffer when there is no file or it is empty,
// nothing at all when an existing file is larger than `largest` or cannot
// be read; then the user has been told.
std::optional<QByteArray> Load_File(const QString &path, qint64 largest);

// The same without telling the user; `problem` says what went wrong. Only a
// regular file is read: a pipe or a device where a file should be counts as
// unreadable (reading it could wait for ever).
std::optional<QByteArray> Load_File_Quietly(const QString &path, qint64 largest, QString &problem);

// Moves a file that could not be used out of the way, to "<name>.bak" (or
// "<name>.2.bak", ...), so that nothing written later replaces it. The new
// path, or empty when it could not be moved and still stands where it was;
// such a file is kept (isKept) and never written over in this run.
QString Move_Aside(const QString &path);
// What the user is told about it: where it was kept, or that it stays.
QString Moved_Aside_Text(const QString &path, const QString &backup);

// Reads a file that the program rewrites whole later (settings). One that
// exists but cannot be read whole is moved aside and the user told; one that
// cannot be moved either is never written over in this run. Nothing when the
// file was not read; an empty buffer when there is none or it is empty.
std::optional<QByteArray> Load_Rewritten_File(const QString &path, qint64 largest);

}

namespace WholeFile {

// Makes every following write fail after this many bytes (a negative
// number switches it off). Lets tests break a write half way.
void failWritesAfter(qint64 bytes);
// Makes every following save stop once its temporary file is written and
// synced, before the rename, as a power cut there would; the save fails.
void stopBeforeRename(bool stop);

// Replaces the file by exactly these bytes without telling the user; the
// cause when it failed, else empty. A file that could not be read and
// could not be moved aside is refused.
QString replace(const QString &path, const QByteArray &bytes);
// Whether the file could not be used and could not be moved aside in this
// run (see Move_Aside): savers that run unasked, at quit, leave it alone.
bool isKept(const QString &path);

// When `entryName` is the name of a temporary file that a save writes
// before its rename, the name of the file saved; else empty. Only this
// program makes such names.
QString savedFileOf(const QString &entryName);

// Forgets the files kept from overwriting and the test switches above.
void reset();

// Makes the written data and the folder entry of a file durable: syncs the
// folder that holds it. False when the folder cannot be opened or synced.
bool syncFolderOf(const QString &path);

// How many folders were synced since the program started (for tests).
int foldersSynced();

}

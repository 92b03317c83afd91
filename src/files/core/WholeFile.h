#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file access: every file is read into memory whole and written whole.
namespace ZZZZZ {

// The whole file; empty when there is no file, it is empty or unreadable.
QByteArray Open_File(const QString &path);

// Replace the file by exactly these bytes. The new content goes to a
// temporary file that is renamed over the old one, so a failed write keeps
// the old file; the user is told and the result is false.
bool Save_File(const QString &path, const QByteArray &bytes);
bool Save_Settings(const QString &path, const QByteArray &bytes);

}

namespace Files_Module {

// The whole file; an empty buffer when there is no file or it is empty,
// nothing at all when an existing file cannot be read.
std::optional<QByteArray> Load_File(const QString &path);

}

namespace WholeFile {

// Makes every following write fail after this many bytes (a negative
// number switches it off). Lets tests break a write half way.
void failWritesAfter(qint64 bytes);

}

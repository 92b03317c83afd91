#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Plain text settings files: one value per line at fixed line numbers, read
// whole and rewritten whole. The file access lives beside the whole-file
// reader and writer (files/core/SettingsTextFiles.cpp).
namespace SettingsText {

// Every line of the file, at most maxLines of them (the rest is ignored);
// an empty file gives one empty line. Nothing when there is no file, or when
// it could not be read whole: then it was moved aside and the user told.
std::optional<QStringList> readLines(const QString &path, int maxLines);

// Replaces the file with these lines through a temporary file and a rename,
// so a failed write keeps the old file. Failures are reported on stderr.
bool writeLines(const QString &path, const QStringList &lines);

// The integer at the start of a line: leading blanks, a sign and digits;
// anything after them is ignored, and a line without digits gives 0.
int leadingInteger(const QString &line);

// Line `index` of `lines`, or the empty text for a line the file did not hold.
QString lineAt(const QStringList &lines, int index);

}

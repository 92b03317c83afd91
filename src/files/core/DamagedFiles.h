#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Files the program reads whole and rewrites whole later (the data files,
// the library, the template lists). One that exists but cannot be used is
// moved aside before anything could be written over it: nothing the user
// kept is lost unseen.
namespace DamagedFiles {

struct Read {
    // The file's bytes; empty when there is no file or it could not be used.
    QByteArray bytes;
    // What the user is to be told; empty when the file was fine.
    QString problem;
    // Why a file could not be read whole; empty when it was read.
    QString unreadable;
};

// Reads the file at `path`. `usable` judges the bytes of a file that was
// read whole; a missing or empty file is fine. One that cannot be read whole
// or is not usable is renamed to `path`.bak (or .2.bak, .3.bak, … when that
// is taken); one that cannot be renamed either is kept (WholeFile::isKept).
Read read(const QString &path, qint64 largest, const std::function<bool(const QByteArray &bytes)> &usable);

// Whether `bytes` are one framed list of whole programs: the start marker,
// the programs back to back (none at all is a list too), the end marker.
bool isWholeProgramList(const QByteArray &start, const QByteArray &end, const QByteArray &bytes);
// The programs of such a list, back to back; nothing when the bytes are not one.
std::optional<QByteArray> programListBody(const QByteArray &start, const QByteArray &end, const QByteArray &bytes);

}

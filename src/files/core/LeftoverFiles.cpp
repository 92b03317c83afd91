/*
 * Settles the copies an interrupted save left beside a file; WholeFile::savedFileOf names the file
 * each leftover belongs to. A leftover that is newer than its file and whole by that file's
 * markers is offered to the user. On OK it is renamed over the file and the folder is synced; in
 * every other case it is deleted. tidy handles every leftover in a folder, tidyBeside only the
 * leftovers of one file.
 */
#include "files/core/LeftoverFiles.h"

#include "app/core/SharedState.h"
#include "files/core/DamagedFiles.h"
#include "files/core/FileFormats.h"
#include "files/core/FileMessages.h"
#include "files/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <system_error>

namespace LeftoverFiles {

namespace {

using namespace FileFormats;

// How to tell that a copy of a file is whole, for the files that carry
// markers; the leftovers of any other file cannot be told whole and are
// only removed.
struct Markers {
    QByteArray start;
    QByteArray end;
    // The exact body size for the data files, 512000.
    qsizetype bodyBytes = 0;   // 0: any whole number of programs
};

Markers markersOf(const QString &name)
{
    // An unknown name gives default Markers with an empty start, which isWhole treats as never
    // whole, so its leftovers are only removed.
    static const QHash<QString, Markers> marked = {
        {SharedState::Data_User_File_Name(), {DataStart, DataEnd, AllBanksBodyBytes}},
        {SharedState::Data_Factory_File_Name(), {DataStart, DataEnd, AllBanksBodyBytes}},
        {QStringLiteral("Zo6lib.ini"), {LibraryStart, LibraryEnd}},
        {QStringLiteral("Ra2seqlib.ini"), {SeqTemplatesStart, SeqTemplatesEnd}},
        {QStringLiteral("Zo6arplib.ini"), {ArpTemplatesStart, ArpTemplatesEnd}},
        {QStringLiteral("Zo6fltlib.ini"), {FltTemplatesStart, FltTemplatesEnd}},
    };
    return marked.value(name);
}

bool isWhole(const Markers &markers, const QString &path)
{
    if (markers.start.isEmpty())
        return false;
    QString ignored;
    // Read under the largest limit; a leftover that cannot be read becomes empty bytes and fails
    // the list check.
    const QByteArray bytes = WholeFile::Load_File_Quietly(path, FileLimits::Library, ignored).value_or(QByteArray());
    const std::optional<QByteArray> body = DamagedFiles::programListBody(markers.start, markers.end, bytes);
    // A data file needs exactly bodyBytes; a list needs at least one program, so a leftover
    // holding an empty list is removed.
    return body && (markers.bodyBytes > 0 ? body->size() == markers.bodyBytes : !body->isEmpty());
}

bool isNewer(const QFileInfo &leftover, const QString &original)
{
    const QFileInfo info(original);
    // A missing original counts as older, so a whole leftover is still offered.
    return !info.exists() || leftover.lastModified() > info.lastModified();
}

bool putInPlace(const QString &leftover, const QString &original)
{
    std::error_code failed;
    // The error_code form reports failure in failed rather than throwing; UTF-16 paths keep
    // non-Latin names intact.
    std::filesystem::rename(std::filesystem::path(leftover.toStdU16String()),
                            std::filesystem::path(original.toStdU16String()), failed);
    if (failed) {
        FileMessages::tell(QStringLiteral("The newer copy could not be put in place:\n%1\n%2")
                               .arg(QDir::toNativeSeparators(original), QString::fromStdString(failed.message())));
        return false;
    }
    WholeFile::syncFolderOf(original);
    return true;
}

void settle(const Markers &markers, const QFileInfo &leftover, const QString &original)
{
    if (isNewer(leftover, original) && isWhole(markers, leftover.filePath())) {
        const int answer = FileMessages::ask(
            QStringLiteral("The program was stopped while it saved %1.\nA complete newer copy was left "
                           "behind. Use the newer copy?\n(No removes it and keeps the file as it is.)")
                .arg(QDir::toNativeSeparators(original)),
            false, true, true);
        // Answer 2 (No), or a failed rename, falls through to removing the leftover.
        if (answer == 1 && putInPlace(leftover.filePath(), original))
            return;
    }
    QFile::remove(leftover.filePath());
}

// Settles the folder's leftovers, of every file or of the one named.
void tidyIn(const QString &folder, const QString &onlyOf)
{
    const QDir dir(folder);
    // Hidden files are listed too; the name order fixes the order in which leftovers are settled
    // and asked about.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // An empty result marks a file that is not a leftover.
        const QString saved = WholeFile::savedFileOf(entry.fileName());
        if (!saved.isEmpty() && (onlyOf.isEmpty() || saved == onlyOf))
            settle(markersOf(saved), entry, dir.filePath(saved));
    }
}

}

void tidy(const QString &folder)
{
    tidyIn(folder, QString());
}

void tidyBeside(const QString &path)
{
    const QFileInfo file(path);
    // Only leftovers of this file name in the file's own folder are settled.
    tidyIn(file.absolutePath(), file.fileName());
}

}

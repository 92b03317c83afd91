#include "files/core/LeftoverFiles.h"

#include "app/core/SharedState.h"
#include "files/core/FileFormats.h"
#include "files/core/FileMessages.h"
#include "files/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace LeftoverFiles {

namespace {

using namespace FileFormats;

// A file of ours and how to tell that a copy of it is whole; a file without
// markers cannot be told whole, so its leftovers are only removed.
struct OwnFile {
    QString name;
    QByteArray start;
    QByteArray end;
    qsizetype bodyBytes = 0;   // 0: any whole number of programs
};

QList<OwnFile> ownFiles()
{
    return {
        {SharedState::Data_User_File_Name(), DataStart, DataEnd, AllBanksBodyBytes},
        {SharedState::Data_Factory_File_Name(), DataStart, DataEnd, AllBanksBodyBytes},
        {QStringLiteral("Zo6lib.ini"), LibraryStart, LibraryEnd},
        {QStringLiteral("Ra2seqlib.ini"), SeqTemplatesStart, SeqTemplatesEnd},
        {QStringLiteral("Zo6arplib.ini"), ArpTemplatesStart, ArpTemplatesEnd},
        {QStringLiteral("Zo6fltlib.ini"), FltTemplatesStart, FltTemplatesEnd},
        {SharedState::INI_File_Name(), {}, {}},
        {SharedState::MIDI_File_Name(), {}, {}},
        {SharedState::PREF_File_Name(), {}, {}},
    };
}

bool isWhole(const OwnFile &file, const QString &path)
{
    if (file.start.isEmpty())
        return false;
    QString ignored;
    const QByteArray bytes = WholeFile::Load_File_Quietly(path, FileLimits::Library, ignored).value_or(QByteArray());
    if (!bytes.startsWith(file.start) || !bytes.endsWith(file.end))
        return false;
    const qsizetype body = bytes.size() - file.start.size() - file.end.size();
    return file.bodyBytes > 0 ? body == file.bodyBytes : body > 0 && body % Program::Size == 0;
}

bool isNewer(const QFileInfo &leftover, const QString &original)
{
    const QFileInfo info(original);
    return !info.exists() || leftover.lastModified() > info.lastModified();
}

bool putInPlace(const QString &leftover, const QString &original)
{
    std::error_code failed;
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

void settle(const OwnFile &file, const QFileInfo &leftover, const QString &original)
{
    if (isNewer(leftover, original) && isWhole(file, leftover.filePath())) {
        const int answer = FileMessages::ask(
            QStringLiteral("The program was stopped while it saved %1.\nA complete newer copy was left "
                           "behind. Use the newer copy?\n(No removes it and keeps the file as it is.)")
                .arg(QDir::toNativeSeparators(original)),
            false, true, true);
        if (answer == 1 && putInPlace(leftover.filePath(), original))
            return;
    }
    QFile::remove(leftover.filePath());
}

}

void tidy(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const OwnFile &file : ownFiles()) {
        for (const QFileInfo &entry : entries) {
            if (WholeFile::isTemporaryOf(entry.fileName(), file.name))
                settle(file, entry, dir.filePath(file.name));
        }
    }
}

}

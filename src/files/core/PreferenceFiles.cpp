// The sound tools' settings files, read and written as whole files.
#include "app/core/PreferenceFiles.h"

#include "app/core/AppFolders.h"
#include "app/core/SettingsText.h"
#include "files/core/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <limits>

namespace PreferenceFiles {

namespace {

// A folder path this short cannot be a real preferences folder.
constexpr int ShortestFolder = 6;

// Returns the preferences folder for the two save functions, creating it if absent. It is empty
// when path_Preferences gives a path shorter than ShortestFolder, which includes the empty path.
QString usableFolder()
{
    const QString folder = path_Preferences();
    if (folder.size() < ShortestFolder)
        return {};
    QDir().mkpath(folder);
    return folder;
}

}

QString path_Preferences()
{
    const QString folder = AppFolders::preferencesFolder();
    // The trailing slash lets callers append a file name directly. An unknown folder stays empty
    // and so fails every ShortestFolder check.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

QByteArray Preference_File_Load_Bin(const QString &name)
{
    const QString folder = path_Preferences();
    if (folder.size() < ShortestFolder)
        return {};
    // Loading never creates the folder; a missing or unreadable file gives an empty array.
    return WholeFile::Load_Rewritten_File(folder + name, FileLimits::ToolSettings).value_or(QByteArray());
}

void Preference_File_Save_Bin(const QString &name, const QByteArray &buffer)
{
    const QString folder = usableFolder();
    if (folder.isEmpty())
        return;
    const QString cause = WholeFile::replace(folder + name, buffer);
    if (!cause.isEmpty())
        std::fprintf(stderr, "zevivav6: could not write %s: %s\n", qPrintable(folder + name), qPrintable(cause));
}

QStringList Preference_File_Load_txt(const QString &name)
{
    const QString folder = path_Preferences();
    // A missing or empty file gives no lines, and the file is not read.
    if (folder.size() < ShortestFolder || QFileInfo(folder + name).size() <= 0)
        return {};
    // There is no line limit, so the whole file is returned.
    return SettingsText::readLines(folder + name, std::numeric_limits<int>::max()).value_or(QStringList());
}

void Preference_File_Save_txt(const QString &name, const QStringList &lines)
{
    const QString folder = usableFolder();
    if (!folder.isEmpty())
        SettingsText::writeLines(folder + name, lines);
}

}

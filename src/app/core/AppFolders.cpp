/*
 * Finds the program's folders from environment variables or the platform's standard locations and
 * makes them when missing. A non-empty ZEVIVAV6_HOME replaces both the data and the config roots.
 * Errors in making a folder are ignored everywhere except applicationFolderProblem, which turns
 * such an error, a non-folder or an unwritable folder into a message for the user.
 * resourceFilePath only builds a path and makes nothing.
 */
#include "app/core/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace AppFolders {

namespace {

QString fromEnvironment(const char *name)
{
    // An empty variable counts as unset, so ZEVIVAV6_HOME set to nothing falls back to the
    // standard locations.
    return qEnvironmentVariableIsEmpty(name) ? QString() : qEnvironmentVariable(name);
}

// The folder, made when missing; `problem` says why that failed.
QString ensured(const QString &path, std::error_code &problem)
{
    // With an error_code this call does not throw, and an existing folder is no error; the path is
    // returned whether or not the making worked.
    std::filesystem::create_directories(std::filesystem::path(path.toStdU16String()), problem);
    return path;
}

QString ensured(const QString &path)
{
    std::error_code ignored;
    return ensured(path, ignored);
}

QString applicationFolder(std::error_code &problem)
{
    const QString home = fromEnvironment("ZEVIVAV6_HOME");
    if (!home.isEmpty())
        return ensured(home, problem);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ensured(data + QStringLiteral("/zevivav6"), problem);
}

}

QString applicationFolder()
{
    std::error_code ignored;
    return applicationFolder(ignored);
}

QString applicationFolderProblem()
{
    std::error_code problem;
    const QString folder = applicationFolder(problem);
    QString cause;
    // The causes are checked in order and only the first is told: an error from making the folder
    // hides the folder and writability tests.
    if (problem)
        cause = QString::fromStdString(problem.message());
    else if (!QFileInfo(folder).isDir())
        cause = QStringLiteral("It is not a folder.");
    else if (!QFileInfo(folder).isWritable())
        cause = QStringLiteral("It cannot be written to.");
    if (cause.isEmpty())
        return QString();
    return QStringLiteral("The folder for the program's settings and programs cannot be used:\n%1\n%2\n"
                          "Nothing will be saved there when the program quits.")
        .arg(QDir::toNativeSeparators(folder), cause);
}

QString preferencesFolder()
{
    const QString home = fromEnvironment("ZEVIVAV6_HOME");
    // Under ZEVIVAV6_HOME the preferences are a subfolder of it; without it they go under the
    // config location, apart from the data folder.
    if (!home.isEmpty())
        return ensured(home + QStringLiteral("/preferences"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return ensured(config + QStringLiteral("/zevivav6"));
}

QString resourceFilePath()
{
    const QString explicitPath = fromEnvironment("ZEVIVAV6_RESOURCES");
    if (!explicitPath.isEmpty())
        return explicitPath;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zevivav6.rcc");
}

}

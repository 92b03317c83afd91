#include "app/core/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace AppFolders {

namespace {

QString ensured(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

QString fromEnvironment(const char *name)
{
    return qEnvironmentVariableIsEmpty(name) ? QString() : qEnvironmentVariable(name);
}

}

QString applicationFolder()
{
    const QString home = fromEnvironment("ZEVIVAV6_HOME");
    if (!home.isEmpty())
        return ensured(home);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ensured(data + QStringLiteral("/zevivav6"));
}

QString preferencesFolder()
{
    const QString home = fromEnvironment("ZEVIVAV6_HOME");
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

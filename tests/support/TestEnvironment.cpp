#include "support/TestEnvironment.h"

#include <QFileInfo>

namespace TestEnvironment {

TemporaryHome::TemporaryHome()
    : m_previous(qgetenv("ZEVIVAV6_HOME"))
{
    qputenv("ZEVIVAV6_HOME", m_dir.path().toLocal8Bit());
}

TemporaryHome::~TemporaryHome()
{
    if (m_previous.isNull())
        qunsetenv("ZEVIVAV6_HOME");
    else
        qputenv("ZEVIVAV6_HOME", m_previous);
}

QString fixturePath(const QString &name)
{
    const QString folder = qEnvironmentVariable("ZEVIVAV6_FIXTURES");
    if (folder.isEmpty())
        return {};
    const QFileInfo info(folder + QLatin1Char('/') + name);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

}

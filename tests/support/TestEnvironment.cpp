/*
 * Test helpers that work through the environment and the file system: a temporary home folder set
 * through ZEVIVAV6_HOME, lookup of shared fixture files under ZEVIVAV6_FIXTURES, CI detection, and
 * whole-file reads and writes.
 */
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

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
    // A folder or a missing entry with that name also gives an empty string.
    return info.isFile() ? info.absoluteFilePath() : QString();
}

bool inContinuousIntegration()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY returns only from writeBytes; the calling test keeps running but is already marked
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}

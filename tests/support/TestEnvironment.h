#pragma once

#include <QString>
#include <QTemporaryDir>

namespace TestEnvironment {

// Points ZEVIVAV6_HOME at a fresh empty folder for as long as it lives.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Path of a file among the shared data files saved from the instrument, or
// an empty string when that folder is not beside the project.
QString fixturePath(const QString &name);

// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString &path);
// Writes the file; the running test fails when it cannot be opened.
void writeBytes(const QString &path, const QByteArray &bytes);

}

namespace TestEnvironment {

// True under continuous integration (CI=true), where everything a test needs
// must be there: a missing piece fails the test instead of skipping it.
bool inContinuousIntegration();

}

// Skips the running test when the shared data file is not there; fails it
// under continuous integration.
#define ZV_REQUIRE_FIXTURE(variable, name)                                                        \
    const QString variable = TestEnvironment::fixturePath(name);                                 \
    if (variable.isEmpty()) {                                                                     \
        const QString missing = QStringLiteral("shared fixture %1 not found (set ZEVIVAV6_FIXTURES)") \
                                    .arg(name);                                                   \
        if (TestEnvironment::inContinuousIntegration())                                           \
            QFAIL(qPrintable(missing));                                                           \
        QSKIP(qPrintable(missing));                                                               \
    }

/*
 * Registers one external binary resource file with Qt's resource system on first use, then reads
 * entries from it by path. A file-local state lets open() try registration only from Unopened, so
 * a failure is reported once and later calls return false without retrying. A successful
 * registration adds a post-routine that unregisters the file when the application object is
 * destroyed and returns the state to Unopened. bytes() reads an entry through QFile; stored()
 * takes it from QResource.
 */
#include "app/core/ResourceFile.h"

#include "app/core/AppFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>
#include <cstdio>

namespace ResourceFile {

namespace {
enum class State { Unopened, Open, Failed };
State state = State::Unopened;
QString registeredPath;

// Released with the application object, so that nothing of it outlives Qt.
void release()
{
    // Only an open file has anything to unregister; a Failed state is reset to Unopened as well.
    if (state == State::Open)
        QResource::unregisterResource(registeredPath);
    state = State::Unopened;
}
}

bool open()
{
    if (state == State::Unopened) {
        const QString path = AppFolders::resourceFilePath();
        if (QResource::registerResource(path)) {
            state = State::Open;
            registeredPath = path;
            // The state is now Open, so this branch is not reached again and the routine is added
            // once per opening.
            qAddPostRoutine(release);
        } else {
            state = State::Failed;
            std::fprintf(stderr, "zevivav6: cannot read the resource file %s\n", qPrintable(path));
        }
    }
    return state == State::Open;
}

QByteArray bytes(const QString &path)
{
    if (!open())
        return {};
    // A path such as "text/BasicProgram_P6" is looked up as ":/text/BasicProgram_P6".
    QFile file(QStringLiteral(":/") + path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zevivav6: the resource file has no entry %s\n", qPrintable(path));
        return {};
    }
    return file.readAll();
}

QByteArray stored(const QString &path)
{
    if (!open())
        return {};
    const QResource entry(QStringLiteral(":/") + path);
    if (!entry.isValid()) {
        std::fprintf(stderr, "zevivav6: the resource file has no entry %s\n", qPrintable(path));
        return {};
    }
    return entry.uncompressedData();
}

}

// Writes our built-in program data: the init program "BasicProgram" and
// the default program set "vi6d_user", into the folder given as argument
// (resources/text of the source tree).

#include "ProgramSet.h"
#include "model/ParameterTable.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <exception>

namespace {

// QSaveFile replaces the target only on commit, so a failed open, short write or failed commit
// leaves any earlier file in place and prints the reason.
bool write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QSaveFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "make-programs: cannot write %s: %s\n", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
    return false;
}

}

int main(int argc, char *argv[])
{
    // Exit codes: 2 for bad arguments, 1 for a failed write or an out-of-range program.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-programs FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "make-programs: no folder %s\n", argv[1]);
        return 2;
    }
    // Needed before building, because rangeFault reads each byte's range from the table.
    ParameterTable::Load_Parameters();
    try {
        // With &&, the program set is neither built nor written if the init program's write fails;
        // a range fault thrown by either build lands in the catch.
        const bool written = write(folder, QStringLiteral("BasicProgram_P6"), ProgramSet::initProgram())
                             && write(folder, QStringLiteral("vi6d_user"), ProgramSet::defaultPrograms());
        return written ? 0 : 1;
    } catch (const std::exception &fault) {
        std::fprintf(stderr, "make-programs: %s\n", fault.what());
        return 1;
    }
}

/*
 * Prepares and inspects the bank manager's library file. Start resets the shared state and then
 * writes filePrograms between the library start and end markers. read cuts the stored body back
 * into whole programs, and savedOrder predicts their order after a save.
 */
#include "support/LibraryFileState.h"

#include "support/FileTestState.h"

#include "app/core/WindowRegistry.h"
#include "banks/manager/core/BankManager.h"
#include "files/core/CategoryNames.h"
#include "files/core/FileFormats.h"
#include "model/Program.h"

#include <algorithm>

namespace LibraryFileState {

QList<QByteArray> filePrograms(int category)
{
    // The second program is always category 2, so the file holds two categories unless category is
    // itself 2.
    return {FileTestState::programData(1, category), FileTestState::programData(2, 2),
            FileTestState::programData(3, category), FileTestState::programData(4, category)};
}

Start::Start(int category)
{
    FileTestState::reset();
    CategoryNames::storeDefaults();
    WindowRegistry::clear();
    using namespace FileFormats;
    QByteArray body;
    for (const QByteArray &program : filePrograms(category))
        body += program;
    TestEnvironment::writeBytes(BankManager::LibraryFilePath(), Frame(LibraryStart, body, LibraryEnd));
}

QList<QByteArray> read()
{
    using namespace FileFormats;
    const QByteArray body = GET_DATA_FROM_FILE(LibraryStart, LibraryEnd,
                                               TestEnvironment::fileBytes(BankManager::LibraryFilePath()));
    QList<QByteArray> records;
    // A trailing part shorter than a program is dropped.
    for (qsizetype at = 0; at + Program::Size <= body.size(); at += Program::Size)
        records << body.mid(at, Program::Size);
    return records;
}

QList<QByteArray> savedOrder(QList<QByteArray> programs)
{
    // Stable, so programs of one category keep their order: categories 5, 2, 5, 5 come out 2, 5,
    // 5, 5 with the 5s as before; the unsigned cast sorts bytes above 127 last.
    std::stable_sort(programs.begin(), programs.end(), [](const QByteArray &a, const QByteArray &b) {
        return quint8(a[Program::CategoryByte]) < quint8(b[Program::CategoryByte]);
    });
    return programs;
}

}

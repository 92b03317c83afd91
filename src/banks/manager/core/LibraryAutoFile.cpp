/*
 * Reads and writes the library's automatic file in the application folder, and opens the rename
 * dialog for a bank or library program. Reading goes through DamagedFiles, which checks that the
 * bytes form a whole program list between the library start and end markers. Any problem is
 * reported before the bytes that were read are loaded. Saving joins each shown category's program
 * data in category order and wraps it in the same markers.
 */
#include "banks/manager/core/BankManager.h"

#include "app/core/AppFolders.h"
#include "files/core/DamagedFiles.h"
#include "files/core/FileFormats.h"
#include "files/core/FileLimits.h"
#include "files/core/FileMessages.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/WholeFile.h"

QString BankManager::LibraryFilePath()
{
    return AppFolders::applicationFolder() + QStringLiteral("/Zo6lib.ini");
}

void BankManager::PreLoad_Lib()
{
    using namespace FileFormats;
    // The read checks for a whole program list between LibraryStart and LibraryEnd. The problem
    // text and the bytes are handled separately, so one read can both warn and load.
    const DamagedFiles::Read read = DamagedFiles::read(LibraryFilePath(), FileLimits::Library, [](const QByteArray &file) {
        return DamagedFiles::isWholeProgramList(LibraryStart, LibraryEnd, file);
    });
    if (!read.problem.isEmpty())
        FileMessages::tell(read.problem);
    if (!read.bytes.isEmpty())
        Load_Library_File(read.bytes);
}

bool BankManager::PreSave_Lib()
{
    using namespace ProgramLibrary;
    // When WholeFile::isKept reports this path, nothing is written and false is returned.
    if (WholeFile::isKept(LibraryFilePath()))
        return false;
    // Only the shown categories are kept; an empty library is written as an
    // empty frame, so that a library the user cleared stays cleared.
    QByteArray body;
    for (int category = 0; category < ShownCategoryCount; ++category) {
        for (int position = 0; position < LibraryCounts[category]; ++position)
            body += LibraryPrograms[category][position]->GetData();
    }
    using namespace FileFormats;
    return WholeFile::Save_File(LibraryFilePath(), Frame(LibraryStart, body, LibraryEnd));
}

// With no row selected, destinationRow has already told the user. The dialog opens only for an
// existing program, and only when the window layer has set renameDialog.
void BankManager::RenameB()
{
    const int row = destinationRow();
    const ProgramRef program = bankProgram(row);
    if (program && renameDialog)
        renameDialog(*program, Cur_Bank, row, false);
}

void BankManager::RenameL()
{
    if (!librarySelected())
        return;
    const ProgramRef program = libraryProgram(library.index);
    if (program && renameDialog)
        renameDialog(*program, ProgramLibrary::ShownCategory, library.index, true);
}

void BankManager::SelectCurCat(int category)
{
    ProgramLibrary::Libra_DisplayCat(category);
    // The list is scrolled to the top after the new category has been drawn.
    emit libraryScrolledToTop();
}

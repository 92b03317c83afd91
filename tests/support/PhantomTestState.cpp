/*
 * Points the application folder, line end and sysex header at a test's folder, makes seeded
 * category-2 programs, and shows bank 0 from a chosen file.
 */
#include "support/PhantomTestState.h"

#include "support/FileTestState.h"

#include "model/AppGlobals.h"

namespace PhantomTestState {

void useFolder(const QString &folder)
{
    AppGlobals::ApplicationFolder = folder + QLatin1Char('/');
    AppGlobals::NewLine = QStringLiteral("\n");
    AppGlobals::SysexHeader = QByteArray::fromHex("F0012D");
}

ProgramRef program(int seed)
{
    auto made = std::make_shared<Program>();
    made->SetData(FileTestState::programData(seed, 2));
    return made;
}

void showFirst(const QString &file)
{
    PhantomBanks::BankPaths[0] = file;
    PhantomBanks::ChangePhanBank(0);
}

}

// Feeds arbitrary bytes to the sysex-file readers: the splitter, the single
// program picker, the bank file reader and the library import. Traps when a
// message does not run from F0 to F7, when more bytes come out than went in,
// when a bank takes some of a file's programs but not all of them, or when a
// program that was stored is not whole.

#include "FuzzSupport.h"

#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "midi/protocol/SysexPacking.h"

using FuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    FuzzSupport::silentUser().answer = UserInteraction::OK;
    FuzzSupport::fillBankStore('\0');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace FileFormats;
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);
    const int count = SortSysexFile(bytes);
    check(count == SplitMessages.size());
    qsizetype total = 0;
    for (const QByteArray &message : std::as_const(SplitMessages)) {
        check(message.size() >= 2 && message.front() == '\xF0' && message.back() == '\xF7');
        total += message.size();
    }
    check(total <= bytes.size());

    const QByteArray program = PickSingleProgram(bytes);
    check(program.isEmpty() || program.size() == Program::Size);

    // The bank takes all 100 programs of the file, or keeps its own.
    const QList<QByteArray> messages = SplitMessages;
    QList<QByteArray> before;
    for (const ProgramRef &slot : SharedState::BankPrograms[3])
        before.append(slot->Data);
    const bool loaded = LoadBankMessages(bytes, 3);
    check(!loaded || messages.size() == SharedState::ProgramsPerBank);
    for (int p = 0; p < SharedState::ProgramsPerBank; ++p) {
        const QByteArray &data = SharedState::BankPrograms[3][p]->Data;
        check(data == (loaded ? SysexPacking::UnPackData(messages.at(p)) : before.at(p)));
        check(data.size() == Program::Size);
    }

    Load_Program_Single_to_Lib(bytes);
    Load_LibrarySysex_File(bytes);
    for (int category = 0; category < ProgramLibrary::CategoryCount; ++category) {
        for (int k = 0; k < ProgramLibrary::LibraryCounts[category]; ++k)
            check(ProgramLibrary::LibraryPrograms[category][k]->Data.size() == Program::Size);
        ProgramLibrary::LibraryCounts[category] = 0;
    }
    return 0;
}

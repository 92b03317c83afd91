// Feeds arbitrary bytes to the container readers: the frame extraction with
// every marker pair and the all-banks loaders. Traps when a body is longer
// than its input allows, or when a slot of the bank store loses its whole
// program.

#include "FuzzSupport.h"

#include "files/core/FileFormats.h"

using FuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    FuzzSupport::silentUser().answer = UserInteraction::No;
    FuzzSupport::fillBankStore('\0');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace FileFormats;
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);
    const QByteArray pairs[][2] = {{DataStart, DataEnd},
                                   {LibraryStart, LibraryEnd},
                                   {SeqTemplatesStart, SeqTemplatesEnd},
                                   {ArpTemplatesStart, ArpTemplatesEnd},
                                   {FltTemplatesStart, FltTemplatesEnd},
                                   {QByteArray("\xF0"), QByteArray("\xF7")}};
    for (const auto &pair : pairs) {
        const QByteArray body = GET_DATA_FROM_FILE(pair[0], pair[1], bytes);
        check(body.size() + pair[0].size() + pair[1].size() <= bytes.size() || body.isEmpty());
    }
    Load_Synth_All(bytes);
    PreLoad_Factory(bytes);
    for (int bank = 0; bank < 10; ++bank)
        for (const ProgramRef &program : SharedState::BankPrograms[bank])
            // Empty only when the resource file with the init program is absent.
            check(program && (program->Data.size() == 1024 || program->Data.isEmpty()));
    return 0;
}

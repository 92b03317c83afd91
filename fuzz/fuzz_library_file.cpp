// Feeds arbitrary bytes to the library, snapshot and template readers, then
// writes the library again. Traps when a record is lost or changed on the way
// back, when anything is read from a file that is not whole, or when a stored
// program is not whole.

#include "FuzzSupport.h"

#include "files/core/DamagedFiles.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/SnapshotList.h"
#include "files/core/TemplateLists.h"

using FuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace FileFormats;
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);
    ProgramLibrary::LibraryCounts.fill(0);
    // Only a whole file is read; any other bytes load nothing at all.
    const QByteArray body = DamagedFiles::programListBody(LibraryStart, LibraryEnd, bytes).value_or(QByteArray());
    const qsizetype records = body.size() / 1024;
    const bool loaded = Load_Library_File(bytes);
    check(loaded == (records > 0));
    // Every record comes back, grouped by category.
    check(Save_Library_File().size() == (records > 0 ? 26 + records * 1024 : 0));

    SnapshotList::SnapshotCount = 0;
    check(Load_Snap_File(bytes) == (records > 0));
    check(SnapshotList::SnapshotCount == records);
    if (records > 0)
        check(Save_Snap_File() == Frame(LibraryStart, body.left(records * 1024), LibraryEnd));

    TemplateLists::SequencerTemplateCount = TemplateLists::ArpTemplateCount = TemplateLists::FilterTemplateCount = 0;
    Load_Sequencer_Templates(bytes);
    Load_Arp_Templates(bytes);
    Load_Flt_Templates(bytes);
    for (int count : {TemplateLists::SequencerTemplateCount, TemplateLists::ArpTemplateCount, TemplateLists::FilterTemplateCount})
        check(count <= static_cast<int>(size / 1024));
    return 0;
}

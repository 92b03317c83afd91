/*
 * Converts between the library and snapshot lists and their file form: a run of fixed-size program
 * records framed by LibraryStart and LibraryEnd. Loading takes the body that
 * DamagedFiles::programListBody accepts and hands each record to ProgramLibrary or SnapshotList.
 * Saving joins the stored records' Data and frames them. Both file kinds use the same markers, so
 * one body reader serves both.
 */
#include "files/core/FileFormats.h"

#include "files/core/DamagedFiles.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/SnapshotList.h"

namespace FileFormats {

namespace {

// The records of a whole library or snapshot file; nothing for any other
// bytes, so that no record is ever read shifted.
std::optional<QByteArray> listBody(const QByteArray &fileBytes)
{
    return DamagedFiles::programListBody(LibraryStart, LibraryEnd, fileBytes);
}

}

bool IsDamagedLibraryFile(const QByteArray &fileBytes)
{
    // Damaged means a marker is present but no body could be taken. Bytes with neither marker are
    // simply not a library file and give false.
    return (fileBytes.contains(LibraryStart) || fileBytes.contains(LibraryEnd)) && !listBody(fileBytes);
}

bool Load_Library_File(const QByteArray &fileBytes)
{
    const std::optional<QByteArray> body = listBody(fileBytes);
    if (!body || body->isEmpty())
        return false;
    // Only whole records count: a body of 3 × Program::Size plus a few bytes gives 3.
    const int records = body->size() / Program::Size;
    for (int k = 0; k < records; ++k) {
        const QByteArray record = View(*body, Program::Size * k, Program::Size);
        const int categoryByte = static_cast<unsigned char>(record.at(Program::CategoryByte));
        // A full category ends the load; the records read so far stay and
        // the user has been told.
        if (!ProgramLibrary::AppendRecord(record, ProgramLibrary::StoreCategory(categoryByte)))
            break;
    }
    // The counters and the shown category are redrawn once after the loop, not once per record.
    ProgramLibrary::Libra_DispNumsInCat();
    ProgramLibrary::Libra_DisplayCat(ProgramLibrary::ShownCategory);
    return true;
}

QByteArray Save_Library_File()
{
    const QByteArray body = ProgramLibrary::LibraryBody();
    // An empty library saves as no bytes at all, not as an empty frame.
    return body.isEmpty() ? QByteArray() : Frame(LibraryStart, body, LibraryEnd);
}

bool Load_Snap_File(const QByteArray &fileBytes)
{
    const std::optional<QByteArray> body = listBody(fileBytes);
    if (!body || body->isEmpty())
        return false;
    Program working;
    for (qsizetype offset = 0; offset < body->size(); offset += Program::Size) {
        // One Program is reused for every record; AddSnapShot stores its own copy.
        working.SetData(View(*body, offset, Program::Size));
        SnapshotList::AddSnapShot(working);
    }
    return true;
}

QByteArray Save_Snap_File()
{
    QByteArray body;
    body.reserve(qsizetype(SnapshotList::SnapshotCount) * Program::Size);
    for (int k = 0; k < SnapshotList::SnapshotCount; ++k)
        body += SnapshotList::Snapshots[k]->Data;
    return body.isEmpty() ? QByteArray() : Frame(LibraryStart, body, LibraryEnd);
}

}

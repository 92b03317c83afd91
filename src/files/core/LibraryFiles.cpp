#include "files/core/VEV_FileL_Module.h"

#include "files/core/PROG_Lib_Module.h"
#include "files/core/QSnapShots.h"

namespace VEV_FileL_Module {

bool Load_Library_File(const QByteArray &fileBytes)
{
    const QByteArray body = GET_DATA_FROM_FILE(LibraryStart, LibraryEnd, fileBytes);
    if (body.isEmpty())
        return false;
    const int records = body.size() / P6_program::Size;
    for (int k = 0; k < records; ++k) {
        const QByteArray record = View(body, P6_program::Size * k, P6_program::Size);
        const int categoryByte = static_cast<unsigned char>(record.at(P6_program::CategoryByte));
        // A full category ends the load; the records read so far stay and
        // the user has been told.
        if (!PROG_Lib_Module::AppendRecord(record, PROG_Lib_Module::StoreCategory(categoryByte)))
            break;
    }
    PROG_Lib_Module::Libra_DispNumsInCat();
    PROG_Lib_Module::Libra_DisplayCat(PROG_Lib_Module::Cur_Cat);
    return true;
}

QByteArray Save_Library_File()
{
    const QByteArray body = PROG_Lib_Module::LibraryBody();
    return body.isEmpty() ? QByteArray() : Frame(LibraryStart, body, LibraryEnd);
}

bool Load_Snap_File(const QByteArray &fileBytes)
{
    const QByteArray body = GET_DATA_FROM_FILE(LibraryStart, LibraryEnd, fileBytes);
    if (body.isEmpty())
        return false;
    P6_program working;
    for (qsizetype offset = 0; offset + P6_program::Size <= body.size(); offset += P6_program::Size) {
        working.SetData(View(body, offset, P6_program::Size));
        QSnapShots::AddSnapShot(working);
    }
    return true;
}

QByteArray Save_Snap_File()
{
    QByteArray body;
    body.reserve(qsizetype(QSnapShots::SnapPrgCount) * P6_program::Size);
    for (int k = 0; k < QSnapShots::SnapPrgCount; ++k)
        body += QSnapShots::SnapPrg[k]->Data;
    return body.isEmpty() ? QByteArray() : Frame(LibraryStart, body, LibraryEnd);
}

}

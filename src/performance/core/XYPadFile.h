#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// "soundPad.prfn" in the preferences folder: the "X-Y Pad" window's one pad
// record, read when the window is created and written when it closes at quit.
namespace XYPadFile {

QString fileName();
// The record when the file holds at least 100 bytes (only those count).
std::optional<QByteArray> File_Load_Pad();
void File_Save_Pad(const QByteArray &record);

}

/*
 * Reads and writes the pad record file through the preference-file helpers.
 */
#include "performance/core/XYPadFile.h"

#include "app/core/PreferenceFiles.h"
#include "performance/core/PadPresets.h"

namespace XYPadFile {

QString fileName()
{
    return QStringLiteral("soundPad.prfn");
}

std::optional<QByteArray> File_Load_Pad()
{
    const QByteArray content = PreferenceFiles::Preference_File_Load_Bin(fileName());
    // A shorter file gives no record, and a longer one keeps only its first 100 bytes.
    if (content.size() < PadPresets::RecordSize)
        return std::nullopt;
    return content.left(PadPresets::RecordSize);
}

void File_Save_Pad(const QByteArray &record)
{
    PreferenceFiles::Preference_File_Save_Bin(fileName(), record);
}

}

/*
 * Reads and writes the preference file as lines: the first six hold the colour texts, and the next
 * lines hold one integer per control slot.
 */
#include "app/core/Pref_Module.h"

#include "app/core/Declaration_Module.h"
#include "app/core/Declarations.h"
#include "app/core/SettingsText.h"

namespace Pref_Module {

std::array<int, SlotCount> Pref_Control {};
std::array<QString, SlotCount> PrefColor;

namespace {
constexpr int LineBuffer = 41;
constexpr int TextSlots = 6;
}

void ReadWritePref(const QString &mode)
{
    const QString path = Declarations::App_App_Path + Declaration_Module::PREF_File_Name();
    if (mode == QLatin1String("R")) {
        const auto lines = SettingsText::readLines(path, LineBuffer);
        // When the file yields no lines, every value stays as it was.
        if (!lines)
            return;
        for (int j = 0; j < TextSlots; ++j)
            PrefColor[j] = SettingsText::lineAt(*lines, j);
        for (int j = 0; j < SlotCount; ++j)
            Pref_Control[j] = SettingsText::leadingInteger(SettingsText::lineAt(*lines, j + TextSlots));
    } else if (mode == QLatin1String("W")) {
        QStringList out;
        for (int j = 0; j < TextSlots; ++j)
            out << PrefColor[j];
        for (int value : Pref_Control)
            out << QString::number(value);
        SettingsText::writeLines(path, out);
    }
}

}

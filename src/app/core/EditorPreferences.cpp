#include "app/core/EditorPreferences.h"

#include "app/core/SettingsText.h"
#include "app/core/SharedState.h"
#include "model/AppGlobals.h"

#include <algorithm>

namespace EditorPreferences {

std::array<int, SlotCount> Pref_Control {};
std::array<QString, SlotCount> PrefColor;

void reset()
{
    Pref_Control.fill(0);
    PrefColor.fill(QString());
}

namespace {
constexpr int LineBuffer = 41;
constexpr int TextSlots = 6;

// A value read from the file is kept within what the preferences window can
// choose, so a hand-edited file cannot step a value past its type's end. The
// wheel step keeps 0 (the wheel switched off by a short file).
int withinChoices(int slot, int value)
{
    switch (slot) {
    case 0: return std::clamp(value, -1, 1);
    case 1: return std::clamp(value, 0, 2);
    case 2: return std::clamp(value, 0, 1);
    default: return value;
    }
}
}

void ReadWritePref(const QString &mode)
{
    const QString path = AppGlobals::ApplicationFolder + SharedState::PREF_File_Name();
    if (mode == QLatin1String("R")) {
        const auto lines = SettingsText::readLines(path, LineBuffer);
        if (!lines)
            return;
        for (int j = 0; j < TextSlots; ++j)
            PrefColor[j] = SettingsText::lineAt(*lines, j);
        for (int j = 0; j < SlotCount; ++j)
            Pref_Control[j] = withinChoices(j, SettingsText::leadingInteger(SettingsText::lineAt(*lines, j + TextSlots)));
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

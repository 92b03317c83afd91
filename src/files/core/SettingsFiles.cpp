// The main settings file "zo6pro.ini" and the MIDI settings file "kwlvevp6.ini".
#include "app/core/SharedState.h"

#include "app/core/SettingsText.h"
#include "files/core/CategoryNames.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "model/AppGlobals.h"

namespace SharedState {

namespace {

// At most 101 lines are read from the main file, and 49 are written.
constexpr int MainLineBuffer = 101;
constexpr int MainLineCount = 49;
constexpr int FirstCategoryLine = 5;
constexpr int ChannelLine = 29;
constexpr int VelocityLine = 32;
constexpr int ReservedNumberLine = 33;
constexpr int ReservedTextLine = 48;

constexpr int MidiLineBuffer = 41;

int reservedNumber = 0;

QString pathOf(const QString &name)
{
    return AppGlobals::ApplicationFolder + name;
}

QString onOff(bool value)
{
    return value ? QStringLiteral("on") : QStringLiteral("off");
}

// Values come only from lines the file holds: a short file keeps the
// current values (the start-up defaults) for the lines it lacks.
void readMain(const QStringList &lines)
{
    const auto has = [&lines](int line) { return line < lines.size(); };
    const auto number = [&lines](int line) { return SettingsText::leadingInteger(lines[line]); };

    if (has(2))
        Midi::InstrumentInPort = number(2);
    if (has(3))
        Midi::InstrumentOutPort = number(3);
    if (has(4))
        Midi::KeyboardInPort = number(4);
    for (int k = 0; k < CategoryNames::StoredCount; ++k) {
        if (has(FirstCategoryLine + k))
            ProgramLibrary::CategoryTitles[k] = lines[FirstCategoryLine + k];
    }
    if (has(ChannelLine))
        KeyboardPlaying::MidiChannel = AssertSize(number(ChannelLine), 0, 15);
    if (has(VelocityLine))
        KeyboardPlaying::NoteVelocity = AssertSize(number(VelocityLine), 0, 127);
    // Unlike the other values, a missing line resets this one to 0.
    reservedNumber = has(ReservedNumberLine) ? number(ReservedNumberLine) : 0;
}

QStringList mainLines()
{
    QStringList lines;
    const auto kept = [](int line) { return SettingsText::lineAt(AppGlobals::SettingsLines, line); };
    lines << kept(0) << kept(1);
    lines << QString::number(Midi::InstrumentInPort) << QString::number(Midi::InstrumentOutPort)
          << QString::number(Midi::KeyboardInPort);
    for (int k = 0; k < CategoryNames::StoredCount; ++k)
        lines << ProgramLibrary::CategoryTitles[k];
    lines << QString::number(KeyboardPlaying::MidiChannel) << QString() << QString();
    lines << QString::number(KeyboardPlaying::NoteVelocity) << QString::number(reservedNumber);
    while (lines.size() < ReservedTextLine)
        lines << QString();
    lines << kept(ReservedTextLine);
    Q_ASSERT(lines.size() == MainLineCount);
    return lines;
}

void readMidi(const QStringList &lines)
{
    const auto line = [&lines](int index) { return SettingsText::lineAt(lines, index); };
    Midi::InstrumentInPort = SettingsText::leadingInteger(line(0));
    Midi::InstrumentOutPort = SettingsText::leadingInteger(line(1));
    Midi::KeyboardInPort = SettingsText::leadingInteger(line(2));
    Midi::InstrumentInName = line(3);
    Midi::KeyboardInName = line(4);
    Midi::InstrumentOutName = line(5);
    // Only "on" changes ClockThru; any other text leaves its value as it was.
    if (line(6) == QLatin1String("on"))
        Midi::ClockThru = true;
    // Any text but "off" turns real-time update on.
    Midi::RealTimeUpdate = line(7) != QLatin1String("off");
    Midi::VirtualInputSysex = line(8) == QLatin1String("on");
    AppGlobals::SysexSentWhole = line(9) == QLatin1String("on");
}

QStringList midiLines()
{
    // The order must match the indexes 0 to 9 that readMidi reads.
    return {
        QString::number(Midi::InstrumentInPort),
        QString::number(Midi::InstrumentOutPort),
        QString::number(Midi::KeyboardInPort),
        Midi::InstrumentInName,
        Midi::KeyboardInName,
        Midi::InstrumentOutName,
        onOff(Midi::ClockThru),
        onOff(Midi::RealTimeUpdate),
        onOff(Midi::VirtualInputSysex),
        onOff(AppGlobals::SysexSentWhole),
    };
}

}

void ReadWriteIni(const QString &mode)
{
    const QString path = pathOf(INI_File_Name());
    // Modes other than "R" and "W" do nothing.
    if (mode == QLatin1String("R")) {
        const auto lines = SettingsText::readLines(path, MainLineBuffer);
        // A missing or unreadable file leaves every setting and SettingsLines as they were.
        if (!lines)
            return;
        AppGlobals::SettingsLines = *lines;
        readMain(*lines);
    } else if (mode == QLatin1String("W")) {
        SettingsText::writeLines(path, mainLines());
    }
}

void ReadWriteMIDI(const QString &mode)
{
    const QString path = pathOf(MIDI_File_Name());
    if (mode == QLatin1String("R")) {
        if (const auto lines = SettingsText::readLines(path, MidiLineBuffer))
            readMidi(*lines);
    } else if (mode == QLatin1String("W")) {
        SettingsText::writeLines(path, midiLines());
    }
}

}

/*
 * Keeps the instrument's global values in GlobalValues and connects them to the window and the
 * wire. Main_Dump fills the array from a dump, clamping the first ParameterCount entries to the
 * table's ranges. Display_Main pushes the values through the installed view callbacks under the
 * NoEcho guard, so the window's handlers do not send them back. MAIN_Parameter works both ways on
 * that guard: with it clear it sends the NRPN, and with it set and the window open it stores and
 * shows the value. The channel entry also sets KeyboardPlaying's sending channel.
 */
#include "transfer/core/GlobalParameters.h"

#include "app/core/SharedState.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/protocol/SysexFormat.h"
#include "model/AppGlobals.h"

#include <algorithm>

namespace GlobalParameters {

std::array<int, 51> GlobalValues {};

void reset()
{
    GlobalValues.fill(0);
}

namespace {

constexpr int DumpValueOffset = 4;
constexpr int LastChannel = 16;

QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n)
        rows << prefix + QString::number(n);
    return rows;
}

const std::array<Parameter, ParameterCount> &table()
{
    // The position of each entry is its index in GlobalValues; the NRPNs are not in ascending
    // order (1025 before 1024, 1039 before 1037), so lookups use indexOfNrpn. Rowless entries take
    // their range from highest: 24, 100, or the default 1.
    static const std::array<Parameter, ParameterCount> parameters {{
        {1025, {}, 24},
        {1024, {}, 100},
        {1026, QStringList {QStringLiteral("All Channels")} + numbered(QStringLiteral("Channel "), 1, 16)},
        {1027, {"OFF", "Out Master", "In Slave", "Slave Thru"}},
        {1028, {"MIDI port", "USB"}},
        {1029, {"OFF", "CC", "NRPN"}},
        {1030, {"OFF", "CC", "NRPN"}},
        {1031, {}},
        {1032, {"MIDI", "USB"}},
        {1033, {"MIDI", "USB", "MIDI/USB"}},
        {1035, {}},
        {1039, {"Normal", "Trigger", "Gate", "Trigger+Gate"}},
        {1037, {"Relative", "PassThru", "Jump"}},
        {1040, {"Normally Open", "Normally Closed", "Sus Open / Seq Closed", "Sus Closed / Seq Open"}},
        {1041, {"0", "1", "2", "3"}},
        {1042, {"0", "1", "2", "3"}},
        {1043, {"Stereo", "Mono"}},
        {1044, numbered(QStringLiteral("Value "), 0, 16)},
    }};
    return parameters;
}

ShowValue currentView;
ShowSetupChannel setupChannelView;

// A received value, kept inside its setting's range.
int keptInRange(int index, int value)
{
    // Example: index 1 (highest 100) with 120 gives 100; index 3, with four rows, clamps to 3.
    return std::clamp(value, 0, table()[index].last());
}

bool windowOpen()
{
    return SharedState::MainWindowOpened > 0;
}

// Shows one stored entry; the channel also sets the sending channel and the
// MIDI Setup window's channel row.
void showEntry(int index)
{
    const int value = GlobalValues[index];
    if (index == ChannelIndex) {
        // The stored value is 0 for all channels or 1-16, turned into a 0-15 sending channel.
        KeyboardPlaying::MidiChannel = SendingChannel(value);
        if (currentView)
            currentView(index, value);
        if (Midi::MidiSetupOpened == 1 && setupChannelView)
            setupChannelView(value);
        return;
    }
    if (currentView)
        currentView(index, value);
}

}

const Parameter &parameter(int index)
{
    return table().at(index);
}

int indexOfNrpn(int nrpn)
{
    for (int index = 0; index < ParameterCount; ++index)
        if (table()[index].nrpn == nrpn)
            return index;
    return -1;
}

void setView(ShowValue view)
{
    currentView = std::move(view);
}

void setSetupChannelView(ShowSetupChannel view)
{
    setupChannelView = std::move(view);
}

void Main_Dump(const QByteArray &message)
{
    // The closing F7 is no value: a dump cut short sets only what it carries.
    const qsizetype end = message.endsWith(SysexFormat::End) ? message.size() - 1 : message.size();
    // Example: a message whose byte after its 42 values is the End byte gives end 46 and count 42;
    // 10 bytes without it give 6; fewer than 4 bytes give 0.
    const int count = std::min<qsizetype>(DumpValues, std::max<qsizetype>(0, end - DumpValueOffset));
    for (int i = 0; i < count; ++i) {
        const int value = static_cast<unsigned char>(message.at(DumpValueOffset + i));
        // Entries past ParameterCount have no table row and are stored unclamped.
        GlobalValues[i] = i < ParameterCount ? keptInRange(i, value) : value;
    }
    Display_Main();
}

void Display_Main()
{
    if (!windowOpen())
        return;
    {
        const AppGlobals::NoEchoGuard guard;
        for (int index = 0; index < ParameterCount; ++index)
            showEntry(index);
    }
    // The handlers of every window must work again after a display.
    AppGlobals::NoEcho = false;
}

void MAIN_Parameter(int nrpn, int value)
{
    // With the guard set the value is taken in rather than sent; an NRPN outside the table is
    // dropped.
    if (windowOpen() && AppGlobals::NoEcho) {
        const int index = indexOfNrpn(nrpn);
        if (index >= 0) {
            GlobalValues[index] = keptInRange(index, value);
            showEntry(index);
        }
    }
    // Sends only with the guard clear, so a value being displayed is not echoed back.
    if (!AppGlobals::NoEcho)
        Midi::Send_NRPN(nrpn, value);
}

void SetMidiChan(int channel)
{
    // Sent before switching, so it goes out on the channel in force; a value outside 0-16 is still
    // sent but leaves the channel unchanged.
    Midi::Send_NRPN(ChannelNrpn, channel);
    if (channel >= 0 && channel <= LastChannel)
        KeyboardPlaying::MidiChannel = SendingChannel(channel);
}

int SendingChannel(int channel)
{
    // Example: 0 → 0, 1 → 0, 16 → 15, so "all" and channel 1 send alike.
    return channel == 0 ? 0 : channel - 1;
}

}

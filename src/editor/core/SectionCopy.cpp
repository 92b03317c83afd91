#include "model/Program.h"

#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "editor/core/GroupClipboards.h"
#include "midi/core/Midi.h"
#include "midi/core/ParameterChange.h"
#include "midi/core/SequencerSwitch.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"

#include <array>

namespace {

constexpr int HighPassGroup = 10;
constexpr int LowPassGroup = 11;
constexpr int SequencerGroup = 18;
constexpr int LastVoiceByte = 105;
constexpr int ChangeKind = 1;

// The arpeggiator bytes of the Edit menu's clipboard, by clipboard position.
constexpr std::array<int, 6> ArpClipboardBytes = {281, 282, 283, 284, 285, 286};
// Where Paste_Arp writes each clipboard position.
constexpr std::array<int, 6> ArpPasteBytes = {281, 282, Program::ArpOnByte, 284, 285, 286};
// The arpeggiator bytes of a template, byte 91 apart.
constexpr std::array<int, 5> ArpTemplateBytes = {281, 282, 284, 285, 286};

// One byte of the edit buffer, sent under the NRPN the parameter table gives
// it; a byte without one is only stored.
void changeParameter(int byte, int value)
{
    ParameterChange::SendParamChange(ChangeKind, byte, 0, ParameterTable::ParV(byte).NRPN, value,
                               ParameterTable::hasNrpn(byte));
}

ProgramRef &clipboardCopy(ProgramRef &clipboard, const Program &program)
{
    if (!clipboard) {
        clipboard = std::make_shared<Program>();
        clipboard->INITIALIZE();
    }
    clipboard->CopyFrom(program);
    return clipboard;
}

template <typename Pick>
void takeFromInitProgram(Program &program, Pick pick)
{
    Program init;
    init.INITIALIZE();
    for (int byte = 0; byte < Program::Size; ++byte) {
        if (pick(byte))
            program.setByte(byte, init.byteAt(byte));
    }
}

bool isSequencerStep(int byte)
{
    return ParameterTable::ParV(byte).Group == ParameterTable::SequencerStepGroup;
}

}

void Program::Copy_Sequencer_Data()
{
    clipboardCopy(SharedState::CopiedSequencer, *this);
}

void Program::Copy_Arp_Data()
{
    clipboardCopy(SharedState::CopiedArp, *this);
}

void Program::Copy_Flt_Data()
{
    clipboardCopy(SharedState::CopiedFilter, *this);
}

void Program::Paste_Sequencer(const Program &source, bool arpOff, bool redisplay, bool send)
{
    for (int byte = 0; byte < Size; ++byte) {
        const int group = ParameterTable::ParV(byte).Group;
        if (group == SequencerGroup || group == ParameterTable::SequencerStepGroup)
            setByte(byte, source.byteAt(byte));
    }
    if (arpOff)
        TurnOn_Seq();
    if (send)
        Send_Edit_Program(*this, redisplay);
    else if (redisplay)
        Display_Sound();
}

void Program::Paste_Arpegio(const Program &source, bool switchOn, bool, bool)
{
    if (switchOn) {
        TurnOn_Arp();
        SequencerSwitch::Set_Sequencer_OnOff(0, 0, true);
    }
    for (int byte : ArpTemplateBytes)
        changeParameter(byte, source.byteAt(byte));
    // Stored directly: taking the template's switch must not stop the sequencer by itself.
    const int arpOn = source.byteAt(ArpOnByte);
    SharedState::EditBuffer->SetParamChange(ArpOnByte, arpOn);
    if (!AppGlobals::NoEcho)
        Midi::Send_NRPN(ParameterTable::ParV(ArpOnByte).NRPN, arpOn);
}

// Only the two filters' own parameters: a filter template must leave the
// arpeggiator, the sequencer and the voice's other settings as they are.
void Program::Paste_Filter(const Program &source, bool, bool, bool)
{
    for (int byte = 0; byte < Size; ++byte) {
        const int group = ParameterTable::ParV(byte).Group;
        if (group == HighPassGroup || group == LowPassGroup)
            changeParameter(byte, source.byteAt(byte));
    }
}

void Program::Copy_Arpeg()
{
    GroupClipboards::Copy_ARP.clear();
    for (int byte : ArpClipboardBytes)
        GroupClipboards::Copy_ARP.append(byteAt(byte));
}

void Program::Paste_Arp(bool redisplay, bool send)
{
    const GroupClipboards::GroupClipboard values = GroupClipboards::Copy_ARP;
    if (values.size() < static_cast<int>(ArpPasteBytes.size()))
        return;
    for (std::size_t position = 0; position < ArpPasteBytes.size(); ++position)
        changeParameter(ArpPasteBytes[position], values.at(static_cast<int>(position)));
    if (AppGlobals::NoEcho)
        return;
    if (redisplay)
        Display_Sound();
    if (send)
        Send_Edit_Program(*this, false);
}

void Program::Initialize_Seq()
{
    takeFromInitProgram(*this, isSequencerStep);
}

void Program::Initialize_Seq_OK()
{
    takeFromInitProgram(*this, isSequencerStep);
}

void Program::Initialize_Voice()
{
    takeFromInitProgram(*this, [](int byte) { return byte <= LastVoiceByte; });
}

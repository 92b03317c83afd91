#include "model/Program.h"

#include "app/core/Declaration_Module.h"
#include "app/core/TextResources.h"
#include "editor/core/P6_FunctionsModule.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/ParameterChange.h"
#include "midi/core/SequencerSwitch.h"
#include "model/Declarations.h"
#include "model/Zevivav_6_Module.h"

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
    ParameterChange::SendParamChange(ChangeKind, byte, 0, Zevivav_6_Module::ParV(byte).NRPN, value,
                               Zevivav_6_Module::hasNrpn(byte));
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
    return Zevivav_6_Module::ParV(byte).Group == Zevivav_6_Module::SequencerStepGroup;
}

}

void Program::Copy_Sequencer_Data()
{
    clipboardCopy(Declaration_Module::SEQ_COPY, *this);
}

void Program::Copy_Arp_Data()
{
    clipboardCopy(Declaration_Module::ARP_COPY, *this);
}

void Program::Copy_Flt_Data()
{
    clipboardCopy(Declaration_Module::FLT_COPY, *this);
}

void Program::Paste_Sequencer(const Program &source, bool arpOff, bool redisplay, bool send)
{
    for (int byte = 0; byte < Size; ++byte) {
        const int group = Zevivav_6_Module::ParV(byte).Group;
        if (group == SequencerGroup || group == Zevivav_6_Module::SequencerStepGroup)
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
        Zevivav_6_Module::Set_Sequencer_OnOff(0, 0, true);
    }
    for (int byte : ArpTemplateBytes)
        changeParameter(byte, source.byteAt(byte));
    // Stored directly: taking the template's switch must not stop the sequencer by itself.
    const int arpOn = source.byteAt(ArpOnByte);
    Declaration_Module::EVL_EDIT->SetParamChange(ArpOnByte, arpOn);
    if (!Declarations::GONOT)
        MIDI_Module::Send_NRPN(Zevivav_6_Module::ParV(ArpOnByte).NRPN, arpOn);
}

// Only the two filters' own parameters: a filter template must leave the
// arpeggiator, the sequencer and the voice's other settings as they are.
void Program::Paste_Filter(const Program &source, bool, bool, bool)
{
    for (int byte = 0; byte < Size; ++byte) {
        const int group = Zevivav_6_Module::ParV(byte).Group;
        if (group == HighPassGroup || group == LowPassGroup)
            changeParameter(byte, source.byteAt(byte));
    }
}

void Program::Copy_Arpeg()
{
    P6_FunctionsModule::Copy_ARP.clear();
    for (int byte : ArpClipboardBytes)
        P6_FunctionsModule::Copy_ARP.append(byteAt(byte));
}

void Program::Paste_Arp(bool redisplay, bool send)
{
    const P6_FunctionsModule::GroupClipboard values = P6_FunctionsModule::Copy_ARP;
    if (values.size() < static_cast<int>(ArpPasteBytes.size()))
        return;
    for (std::size_t position = 0; position < ArpPasteBytes.size(); ++position)
        changeParameter(ArpPasteBytes[position], values.at(static_cast<int>(position)));
    if (Declarations::GONOT)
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

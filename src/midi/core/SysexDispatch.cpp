#include "midi/core/SysexDispatch.h"

#include "app/core/Declaration_Module.h"
#include "app/core/Declarations.h"
#include "banks/core/Bank_Module.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/MidiSend.h"
#include "midi/core/Program_Module.h"

namespace MIDI_Module {
int Win_MIDI_IO = 0;
}

namespace VEV_MIDI_Module {

namespace {
constexpr char UniversalNonRealTime = 0x7E;
constexpr char GeneralInformation = 0x06;
constexpr int IdentityReplyMinimum = 13; // the highest offset read is 12
constexpr int KeyboardFamily = 0x2D;
constexpr int ModuleFamily = 0x4C;

int at(const QByteArray &message, int offset)
{
    return static_cast<unsigned char>(message.at(offset));
}
}

void MIDIExclRec(const QByteArray &message)
{
    if (Bank_Module::EXCH_ENA) {
        Bank_Module::EXCH_ENA = false;
        return;
    }
    if (message.size() < 4)
        return;
    Declarations::GonotGuard guard;
    if (message.at(3) == GeneralInformation && message.at(1) == UniversalNonRealTime) {
        DeviceInq(message);
        return;
    }
    switch (message.at(3)) {
    case 0x02:
        Program_Module::Sound_Dump(message);
        break;
    case 0x03:
        Program_Module::Sound_Dump(message);
        if (!Declaration_Module::offline)
            Set_OnOffLine(true);
        break;
    case 0x0F:
        if (MIDI_Module::Win_MIDI_IO == 1)
            emit MidiEvents::instance().setupStatusChanged(
                QStringLiteral("TARVEN INSTRUMENTS:  Zevivav 6 ON-LINE"));
        emit MidiEvents::instance().globalDumpReceived(message);
        break;
    default:
        break;
    }
}

void DeviceInq(const QByteArray &message)
{
    if (message.size() < IdentityReplyMinimum)
        return;
    QString text;
    switch (at(message, 6)) {
    case KeyboardFamily:
        text = QStringLiteral(" VEV - Zevivav~6 Kbd- Main Software version: %1.%2 Voice Software version: %3.%4")
                   .arg(at(message, 10) / 16)
                   .arg(at(message, 10) % 16)
                   .arg(at(message, 12))
                   .arg(at(message, 11));
        if (!Declaration_Module::offline)
            Set_OnOffLine(true);
        break;
    case ModuleFamily:
        text = QStringLiteral("This version of the editor will not work with Zevivav~6 module!");
        MidiEvents::instance().showMessage(text);
        if (!Declaration_Module::offline)
            Set_OnOffLine(true);
        break;
    default:
        text = QStringLiteral("Connected - Device Unknown");
        break;
    }
    emit MidiEvents::instance().setupStatusChanged(text);
}

void Set_OnOffLine(bool online)
{
    Declaration_Module::offline = online;
    emit MidiEvents::instance().onlineChanged(online);
}

void Dump_Reqest(int type, int bank, int program)
{
    if (type == EditBufferRequest)
        Set_OnOffLine(false);
    Declaration_Module::MIDIOutXBuffer = RequestMessage(type, bank, program);
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

}

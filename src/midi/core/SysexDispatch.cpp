/*
 * Decides what a complete sysex message from the instrument does. MIDIExclRec drops messages of
 * other makers or families, and drops one message when a bank-exchange echo is expected. It then
 * passes identity replies to DeviceInq and checks dump lengths before loading program and
 * edit-buffer dumps or passing global dumps on. Identity replies and edit-buffer and global dumps
 * may call Set_OnOffLine. Dump_Reqest sends requests, calling Set_OnOffLine(false) before an
 * edit-buffer request.
 */
#include "midi/core/SysexDispatch.h"

#include "midi/core/Midi.h"

#include "app/core/SharedState.h"
#include "banks/core/BankListSlots.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/protocol/SysexFormat.h"
#include "model/AppGlobals.h"

namespace Midi {
// When it equals 1, a global dump also updates the setup status text.
int MidiSetupOpened = 0;
}

namespace SysexDispatch {

namespace {
constexpr int IdentityReplyMinimum = 13; // the highest offset read is 12
constexpr int KeyboardFamily = 0x2D;
constexpr int ModuleFamily = 0x4C;
// F0 7E <device> 06 02 <maker>: a universal identity reply, and the maker's
// number that the instrument gives in it.
const QByteArray IdentityReplyStart = QByteArray::fromRawData("\xF0\x7E", 2);
const QByteArray IdentityReplyOfTheMaker = QByteArray::fromRawData("\x06\x02\x01", 3);

// An unsigned read, so each byte comes back as 0-255.
int at(const QByteArray &message, int offset)
{
    return static_cast<unsigned char>(message.at(offset));
}

// The size is checked first so that the reads up to offset 12 stay in range. Bytes 3-5 must equal
// IdentityReplyOfTheMaker; byte 2 may be anything.
bool isIdentityReply(const QByteArray &message)
{
    return message.size() >= IdentityReplyMinimum && message.startsWith(IdentityReplyStart)
        && message.mid(3, IdentityReplyOfTheMaker.size()) == IdentityReplyOfTheMaker;
}

// Messages of another maker or device, and identity replies of another
// family, are none of the editor's business.
bool isFromTheInstrument(const QByteArray &message)
{
    if (isIdentityReply(message))
        return at(message, 6) == KeyboardFamily || at(message, 6) == ModuleFamily;
    // Any other message needs the maker's header and at least one byte after it.
    return message.size() > SysexFormat::Header.size() && message.startsWith(SysexFormat::Header);
}

// A dump whose length does not fit its command is shown, not loaded.
void refuseDump(const QByteArray &message)
{
    // The notice carries the message length and its printed bytes.
    MidiEvents::instance().showAfterDispatch(MidiEvents::Notice::ShortDump,
                                             QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( %1) %2")
                                                 .arg(message.size())
                                                 .arg(SysexMessages::Display_Excl(message)));
}
}

void MIDIExclRec(const QByteArray &message)
{
    if (!isFromTheInstrument(message))
        return;
    // One message is swallowed per expected echo: the flag is cleared and the message ignored,
    // whatever it holds.
    if (BankListSlots::ExchangeEchoExpected) {
        BankListSlots::ExchangeEchoExpected = false;
        return;
    }
    // The guard lives until return, so it covers every branch below, including the dump loaders.
    AppGlobals::NoEchoGuard guard;
    if (isIdentityReply(message)) {
        DeviceInq(message);
        return;
    }
    const char command = message.at(3);
    const bool dump = command == SysexFormat::ProgramDumpCommand || command == SysexFormat::EditBufferDumpCommand
                   || command == SysexFormat::GlobalDumpCommand;
    // Length is checked only for the three dump commands. A truncated program dump, for example,
    // is reported and never reaches Sound_Dump.
    if (dump && !SysexFormat::isWholeDump(message)) {
        refuseDump(message);
        return;
    }
    switch (command) {
    case SysexFormat::ProgramDumpCommand:
        CurrentProgram::Sound_Dump(message);
        break;
    case SysexFormat::EditBufferDumpCommand:
        CurrentProgram::Sound_Dump(message);
        // Program dumps and edit-buffer dumps load the same way; only the edit-buffer dump signals
        // the parameter receiver.
        ParameterReceiver::instance().editBufferArrived();
        if (!SharedState::offline)
            Set_OnOffLine(true);
        break;
    case SysexFormat::GlobalDumpCommand:
        if (Midi::MidiSetupOpened == 1)
            emit MidiEvents::instance().setupStatusChanged(
                QStringLiteral("TARVEN INSTRUMENTS:  Zevivav 6 ON-LINE"));
        emit MidiEvents::instance().globalDumpReceived(message);
        // The instrument answered (the poll asks for this dump): it is on line.
        if (!SharedState::offline)
            Set_OnOffLine(true);
        break;
    default:
        break;
    }
}

void DeviceInq(const QByteArray &message)
{
    if (!isIdentityReply(message))
        return;
    QString text;
    // Only the two known families produce text. Any other returns early and leaves the status text
    // unchanged.
    switch (at(message, 6)) {
    case KeyboardFamily:
        // The main version byte holds two digits in its nibbles, so 0x23 shows as 2.3. The voice
        // version prints byte 12 before byte 11.
        text = QStringLiteral(" VEV - Zevivav~6 Kbd- Main Software version: %1.%2 Voice Software version: %3.%4")
                   .arg(at(message, 10) / 16)
                   .arg(at(message, 10) % 16)
                   .arg(at(message, 12))
                   .arg(at(message, 11));
        if (!SharedState::offline)
            Set_OnOffLine(true);
        break;
    case ModuleFamily:
        text = QStringLiteral("This version of the editor will not work with Zevivav~6 module!");
        // The module family gets a notice as well as the status text.
        MidiEvents::instance().showAfterDispatch(MidiEvents::Notice::ModuleVersion, text);
        if (!SharedState::offline)
            Set_OnOffLine(true);
        break;
    default:
        return;
    }
    emit MidiEvents::instance().setupStatusChanged(text);
}

void Set_OnOffLine(bool online)
{
    SharedState::offline = online;
    emit MidiEvents::instance().onlineChanged(online);
}

void Dump_Reqest(int type, int bank, int program)
{
    // Only the edit-buffer request changes the on-line state; program requests leave it as it is.
    if (type == SysexMessages::EditBufferRequest)
        Set_OnOffLine(false);
    // OutgoingSysex is shared, so the request overwrites whatever message was last built there.
    SharedState::OutgoingSysex = SysexMessages::RequestMessage(type, bank, program);
    Midi::Send_sysex(SharedState::OutgoingSysex);
}

}

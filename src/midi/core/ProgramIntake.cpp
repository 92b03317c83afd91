#include "midi/core/CurrentProgram.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/TransferJobs.h"
#include "midi/protocol/SysexFormat.h"
#include "midi/protocol/SysexMessages.h"
#include "midi/protocol/SysexPacking.h"

namespace CurrentProgram {

namespace {

using SysexFormat::LastProgram;
constexpr int LastUserBank = 4;
using TransferJobs::AllUserBanks;
using TransferJobs::ReceivedDump;

// The bank store's entry, created when it is missing.
Program &StoredProgram(int bank, int program)
{
    ProgramRef &entry = SharedState::BankPrograms[bank][program];
    if (!entry)
        entry = std::make_shared<Program>();
    return *entry;
}

// The next step of a bank receive after program (bank, program) arrived.
void ContinueReceive(int bank, int program)
{
    MidiEvents &events = MidiEvents::instance();
    const int job = Midi::TransferJobType;
    const bool userBank = TransferJobs::userBankJob(job) || job == AllUserBanks;
    const bool factoryBank = TransferJobs::factoryBankJob(job);
    if (!userBank && !factoryBank)
        return;
    const QString letter = userBank ? QStringLiteral("U") : QStringLiteral("F");
    if (program < LastProgram) {
        emit events.receiveStatus(QStringLiteral("Receiving Programs %1%2 : %3").arg(letter).arg(bank).arg(program));
        emit events.receiveRequest(SysexMessages::ProgramRequest, bank, program + 1);
        return;
    }
    if (job != AllUserBanks) {
        emit events.receiveStatus(QStringLiteral("Bank %1%2 Received.").arg(letter).arg(job - 1));
        emit events.receiveFinished();
        return;
    }
    if (bank < LastUserBank) {
        emit events.receiveStatus(QStringLiteral("Receiving Bank U%1 Program: %2").arg(bank).arg(program));
        emit events.receiveRequest(SysexMessages::ProgramRequest, bank + 1, 0);
        return;
    }
    emit events.receiveStatus(QStringLiteral(" Bank Received."));
    emit events.receiveFinished();
}

// A dump nobody asked for becomes the edit buffer; a program dump also its
// bank slot and the current program.
void TakeUnasked(const QByteArray &data, bool programDump, int bank, int program)
{
    using namespace SharedState;
    EditBuffer->SetData(data);
    if (programDump) {
        SelectedBank = bank;
        SelectedProgram = program;
        StoredProgram(bank, program).SetData(data);
        BankList(bank, program);
    }
    EditBuffer->Display_Sound();
}

}

void Sound_Dump(const QByteArray &message)
{
    using namespace SharedState;
    const bool programDump = message.at(3) == SysexFormat::ProgramDumpCommand;
    int bank = 0;
    int program = 0;
    if (programDump) {
        bank = static_cast<unsigned char>(message.at(4));
        program = static_cast<unsigned char>(message.at(5));
    }
    const QByteArray data = SysexPacking::UnPackData(message);
    if (data.size() != Program::Size)
        return;
    if (!BankReceiveRunning) {
        TakeUnasked(data, programDump, bank, program);
        return;
    }
    if (!programDump)
        return;
    // During a receive only the dump it asked for is counted; any other one
    // is taken as outside a receive, and a repeated answer is stored again.
    const ReceivedDump kind = TransferJobs::judgeReceivedDump ? TransferJobs::judgeReceivedDump(bank, program)
                                                              : ReceivedDump::Asked;
    if (kind == ReceivedDump::Unasked) {
        TakeUnasked(data, programDump, bank, program);
        return;
    }
    StoredProgram(bank, program).SetData(data);
    BankList(bank, program);
    if (kind == ReceivedDump::Repeated)
        return;
    emit MidiEvents::instance().receiveProgress(program + 1);
    ContinueReceive(bank, program);
}

}

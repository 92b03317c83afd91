/*
 * Stages the program dumps of a sysex file in the shared TransmitCopy store and queues them for
 * the instrument's user banks. open() fills every slot with a fresh Program. LoadSysexToBanks
 * places each dump of the right size at the bank and program its bytes name, counts it per bank
 * and sets Sel_PBN to -1 so the list shows summary(). Once a bank is chosen, bankRow() lists its
 * slots, and writeBank() or writeAll() clear the shared BankQueue, format each staged slot with
 * Format_Program_Set and set the transfer job when anything was queued.
 */
#include "librarian/core/BankLoaderStage.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/TransferJobs.h"
#include "midi/protocol/SysexPacking.h"
#include "transfer/core/TransmitQueue.h"

namespace {

using SharedState::TransmitCopy;
using SharedState::ProgramsPerBank;

// Offsets within a dump of the bytes that name its target bank and program.
constexpr int BankByte = 4;
constexpr int ProgramByte = 5;

// Reads the byte as 0-255, so a high byte can't turn negative and slip past the upper-bound checks
// in LoadSysexToBanks.
int byteAt(const QByteArray &message, int index)
{
    return static_cast<unsigned char>(message.at(index));
}

// The transmit job for every bank loader write, once something was queued.
int started(int queued)
{
    // With nothing queued the job type is left as it was.
    if (queued > 0)
        Midi::TransferJobType = TransferJobs::AllUserBanks;
    return queued;
}

}

void BankLoaderStage::open()
{
    Sel_PBN = 0;
    for (int bank = 0; bank < Banks; ++bank)
        for (int program = 0; program < ProgramsPerBank; ++program)
            TransmitCopy[bank][program] = std::make_shared<Program>();
}

bool BankLoaderStage::LoadSysexToBanks(const QList<QByteArray> &messages)
{
    // Counts restart with each file, but slots the file doesn't name keep what they held; only
    // open() empties them.
    counts.fill(0);
    // -1 makes the list show the content summary rather than a bank.
    Sel_PBN = -1;
    bool any = false;
    for (const QByteArray &message : messages) {
        if (message.size() != ProgramDumpSize)
            continue;
        const int bank = byteAt(message, BankByte);
        const int program = byteAt(message, ProgramByte);
        // A dump for a slot the store does not have is passed over.
        if (bank >= Banks || program >= ProgramsPerBank)
            continue;
        auto staged = std::make_shared<Program>();
        staged->Data = SysexPacking::UnPackData(message);
        TransmitCopy[bank][program] = std::move(staged);
        ++counts[bank];
        any = true;
    }
    return any;
}

bool BankLoaderStage::isStaged(int bank, int program) const
{
    if (bank < 0 || bank >= Banks || program < 0 || program >= ProgramsPerBank)
        return false;
    const ProgramRef &slot = TransmitCopy[bank][program];
    return slot && slot->OK();
}

QString BankLoaderStage::BankNameShort(int bank)
{
    // Bank 2 gives "U-2" and bank 7 gives "F-7"; there is no range check, so 12 gives "F-12".
    return (bank < UserBanks ? QStringLiteral("U-") : QStringLiteral("F-")) + QString::number(bank);
}

QStringList BankLoaderStage::summary() const
{
    QStringList rows {QStringLiteral("Content:"), QString()};
    for (int bank = 0; bank < Banks; ++bank)
        if (counts[bank] >= 1)
            rows << QStringLiteral("Bank ") + BankNameShort(bank) + QStringLiteral("    ") +
                        QString::number(counts[bank]);
    return rows;
}

QStringList BankLoaderStage::bankRow(int program) const
{
    // Rows are numbered from 1: program 0 of bank 2 reads "U-2-1".
    const QString number = BankNameShort(Sel_PBN) + QLatin1Char('-') + QString::number(program + 1);
    if (!isStaged(Sel_PBN, program))
        return {number, QString(), QStringLiteral("          empty")};
    Program &staged = *TransmitCopy[Sel_PBN][program];
    return {number, staged.Name(), staged.Category()};
}

int BankLoaderStage::writeBank(int target)
{
    // A shown bank outside the store, the summary (-1), or a target that isn't a user bank queues
    // nothing and leaves the queue untouched.
    if (Sel_PBN < 0 || Sel_PBN >= Banks || target < 0 || target >= UserBanks)
        return 0;
    TransmitQueue::BankQueue.clear();
    int queued = 0;
    for (int program = 0; program < ProgramsPerBank; ++program) {
        if (!isStaged(Sel_PBN, program))
            continue;
        // Each staged program is first copied into the target bank's slot of the same number,
        // because the send reads from the target slot; e.g. F-7 to target 2 overwrites only those
        // slots of U-2 that F-7 has staged and leaves the rest.
        if (Sel_PBN != target) {
            auto copy = std::make_shared<Program>();
            copy->CopyFrom(*TransmitCopy[Sel_PBN][program]);
            TransmitCopy[target][program] = std::move(copy);
        }
        queued += TransmitQueue::Format_Program_Set(*TransmitCopy[target][program], target, program);
    }
    return started(queued);
}

int BankLoaderStage::writeAll()
{
    TransmitQueue::BankQueue.clear();
    int queued = 0;
    // Only banks 0-4 are written, each to its own number; staged F banks are left out.
    for (int bank = 0; bank < UserBanks; ++bank)
        for (int program = 0; program < ProgramsPerBank; ++program)
            if (isStaged(bank, program))
                queued += TransmitQueue::Format_Program_Set(*TransmitCopy[bank][program], bank, program);
    return started(queued);
}

/*
 * Turns the bank transmit commands into jobs. Each command fills TransmitCopy for its banks,
 * either from the bank store BankPrograms or from built-in bank data read out of a text resource.
 * It has TransmitQueue format those banks, records the job code in Midi::TransferJobType and opens
 * the transmit window. User banks are 0-4 and factory banks 5-9. Every command except
 * Menu_Transmit_All_user first calls the bank manager hook. The two bulk commands refresh the bank
 * displays with UpdateBanks whether or not anything was sent.
 */
#include "transfer/TransmitCommands.h"

#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "banks/manager/BankManagerWindow.h"
#include "files/core/FileFormats.h"
#include "midi/core/Midi.h"
#include "midi/core/TransferJobs.h"
#include "transfer/BankTransmitWindow.h"
#include "transfer/core/TransmitQueue.h"
#include "ui/MessageBox.h"
#include "ui/core/UserInteraction.h"

namespace TransmitCommands {

namespace {

using namespace SharedState;

constexpr int UserBanks = 5;
constexpr int FirstFactoryBank = 5;
using TransferJobs::AllFactoryBanks;
using TransferJobs::AllUserBanks;
enum Answer { Cancel = 0, OK = 1, No = 2 };

// The bank manager keeps its lists when it is activated after the command.
void guardBankManager()
{
    // Runs only when Win_Lib() is positive and a hook is installed; calling an empty std::function
    // would throw.
    if (Win_Lib() > 0 && BlockBankManager)
        BlockBankManager();
}

int askThreeWay(const QString &text)
{
    MessageBox::MOKBox(text, true, true, true);
    // MOKBox leaves the choice in the shared MessageAnswer, read with the Answer values above:
    // Cancel 0, OK 1, No 2.
    return MessageAnswer;
}

QString range(int bank, const QString &separator)
{
    const auto three = [](int value) { return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')); };
    // Example: bank 3 with "-" gives "300-399"; bank 0 gives "000-099".
    return three(bank * 100) + separator + three(bank * 100 + 99);
}

void stageFromStore(int bank)
{
    for (int program = 0; program < ProgramsPerBank; ++program) {
        // Each slot gets a fresh Program, so the staged copy is a separate object from the store;
        // an empty store slot is staged as a default-constructed program.
        auto staged = std::make_shared<Program>();
        if (const ProgramRef &stored = BankPrograms[bank][program])
            staged->CopyFrom(*stored);
        TransmitCopy[bank][program] = staged;
    }
}

// Built-in bank k: 102400 bytes of the default program data.
QByteArray builtInBank(const QByteArray &body, int k)
{
    // Bank k starts at k × BankBytes; mid returns fewer bytes, or none, when the body is shorter.
    return body.mid(qsizetype(k) * FileFormats::BankBytes, FileFormats::BankBytes);
}

QByteArray builtInBody()
{
    return FileFormats::GET_DATA_FROM_FILE(FileFormats::DataStart, FileFormats::DataEnd,
                                                TextResources::vi6d_user());
}

// Queues the staged banks; a bank with a program that has no whole data is
// refused with a message, and nothing is sent.
bool queueBanks(int first, int last)
{
    bool whole = true;
    // The call comes before && whole, so every bank is formatted even after one fails; only the
    // first bank of the range passes true.
    for (int bank = first; bank <= last; ++bank)
        whole = TransmitQueue::Format_Program_Bank(TransmitCopy, bank, bank == first) && whole;
    if (!whole)
        MessageBox::MOKBox(QStringLiteral("Program Bank not complete!"), false, true, false);
    return whole;
}

}

std::function<void()> BlockBankManager;

void Menu_Transmit_All_user()
{
    // AllUserBanks tells the transmit job to read bank and program from each dump rather than from
    // the job code.
    Midi::TransferJobType = AllUserBanks;
    for (int bank = 0; bank < UserBanks; ++bank)
        stageFromStore(bank);
    if (queueBanks(0, UserBanks - 1))
        BankTransmitWindow::ShowMe();
    // Displays are refreshed even when queueBanks refused the send.
    for (int bank = 0; bank < UserBanks; ++bank)
        FileFormats::UpdateBanks(bank);
}

void Menu_Transmit_Bank(int bank)
{
    guardBankManager();
    // Banks below 5 are labelled U and the rest F, matching GetBankName.
    const QString letter = bank < FirstFactoryBank ? QStringLiteral("U") : QStringLiteral("F");
    if (!UserInteraction::current().askYesNo(QStringLiteral("This will replace Bank %1: %2. Are you sure?")
                                       .arg(letter, range(bank, QStringLiteral("...")))))
        return;
    stageFromStore(bank);
    if (!queueBanks(bank, bank))
        return;
    // A single-bank job code is bank + 1; the transmit job takes job − 1 as the bank.
    Midi::TransferJobType = bank + 1;
    BankTransmitWindow::ShowMe();
    FileFormats::UpdateBanks(bank);
}

void Menu_Transmit_Bank_FactoryToUser(int source, int destination)
{
    guardBankManager();
    const int answer = askThreeWay(QStringLiteral("Send Programs ") + GetBankName(destination)
                                   + QStringLiteral(" to Zevivav~6? "));
    if (answer == Cancel)
        return;
    const QByteArray bank = builtInBank(builtInBody(), source);
    // No writes the built-in bank straight into the bank store; nothing is queued or shown.
    if (answer == No) {
        FileFormats::Load_Synth_Bank_Data(BankPrograms, destination, bank);
        return;
    }
    FileFormats::Load_Synth_Bank_Data(TransmitCopy, destination, bank);
    if (!queueBanks(destination, destination))
        return;
    Midi::TransferJobType = destination + 1;
    BankTransmitWindow::ShowMe();
}

void Menu_Transmit_All_Factory_Banks_Categorized()
{
    guardBankManager();
    const int answer = askThreeWay(QStringLiteral("Send Banks to Zevivav~6? "));
    if (answer == Cancel)
        return;
    const QByteArray body = builtInBody();
    // 5 + 5 − 1 = 9, the last factory bank.
    const int lastFactoryBank = FirstFactoryBank + UserBanks - 1;
    if (answer == No) {
        for (int k = 0; k < UserBanks; ++k)
            FileFormats::Load_Synth_Bank_Data(BankPrograms, FirstFactoryBank + k, builtInBank(body, k));
    } else {
        Midi::TransferJobType = AllFactoryBanks;
        for (int k = 0; k < UserBanks; ++k)
            FileFormats::Load_Synth_Bank_Data(TransmitCopy, FirstFactoryBank + k, builtInBank(body, k));
        if (queueBanks(FirstFactoryBank, lastFactoryBank))
            BankTransmitWindow::ShowMe();
    }
    for (int bank = FirstFactoryBank; bank <= lastFactoryBank; ++bank)
        FileFormats::UpdateBanks(bank);
}

QString GetBankName(int bank)
{
    // Example: bank 7 gives "F 700-799", bank 2 gives "U 200-299".
    return (bank < FirstFactoryBank ? QStringLiteral("U ") : QStringLiteral("F ")) + range(bank, QStringLiteral("-"));
}

}

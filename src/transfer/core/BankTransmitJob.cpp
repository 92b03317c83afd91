/*
 * Paces the transmit queue through a send callback, one dump per tick once m_due is reached.
 * sendNext reads TransmitQueue::BankQueue in place and finds the bank and program of each dump. It
 * reports status and progress, and copies the staged program into BankPrograms only after the port
 * accepted the dump. end() reports the outcome: a good run waits ClosePeriod in Ending before
 * closeDue, and a failed one goes straight to Idle.
 */
#include "transfer/core/BankTransmitJob.h"

#include "app/core/SharedState.h"
#include "midi/core/TransferJobs.h"
#include "midi/protocol/SysexFormat.h"
#include "transfer/core/TransmitQueue.h"

#include <algorithm>

using namespace TransferJobs;

namespace {

// Offsets in a program dump of its bank and program numbers, read only for the all-banks jobs.
constexpr int BankByte = 4;
constexpr int ProgramByte = 5;

QString number(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

// "… Sent!" only when the port took every dump.
QString endStatus(int job, bool sent)
{
    const QString outcome = sent ? QStringLiteral(" Sent!") : QStringLiteral(" Not Sent!");
    if (userBankJob(job))
        return QStringLiteral("Program Bank U:") + QString::number(job - 1) + outcome;
    if (factoryBankJob(job))
        return QStringLiteral("Program Bank ") + QString::number(job - 1) + outcome;
    return QStringLiteral("Program Banks") + outcome;
}

QString programStatus(int job, int bank, int program, const QString &name)
{
    // Example: bank 0, program 5 gives 5, shown "005" for a user bank and "05" for a factory bank;
    // bank 2 gives "205" either way.
    const int shown = bank * 100 + program;
    QString text = QStringLiteral("Transmiting Program: ");
    if (userBankJob(job))
        text += QStringLiteral("U") + QString::number(bank) + QStringLiteral(" :") + number(shown, 3);
    else if (factoryBankJob(job))
        text += QStringLiteral("F") + QString::number(bank) + QStringLiteral(" :") + number(shown, 2);
    else
        text += number(shown, 2);
    return text + QLatin1Char(' ') + name;
}

bool wholeDumps(const QList<QByteArray> &queue)
{
    return std::all_of(queue.cbegin(), queue.cend(),
                       [](const QByteArray &message) { return message.size() == SysexFormat::ProgramDumpLength; });
}

}

BankTransmitJob::BankTransmitJob(std::function<bool(const QByteArray &)> send, std::function<bool()> heldToTheEnd)
    : m_send(std::move(send)), m_heldToTheEnd(std::move(heldToTheEnd))
{
}

void BankTransmitJob::setPeriod(int milliseconds)
{
    // A change while sending applies from the next dump on.
    if (m_state == State::Sending)
        m_due += milliseconds - m_period;
    m_period = milliseconds;
    emit scheduleChanged();
}

void BankTransmitJob::start(int job, qint64 now)
{
    m_job = job;
    m_position = 0;
    m_state = State::Sending;
    m_due = now + m_period;
    emit statusChanged(QStringLiteral("Check MIDI Communication"));
    emit progressChanged(0);
    emit scheduleChanged();
}

void BankTransmitJob::stop()
{
    m_state = State::Idle;
    emit scheduleChanged();
}

qint64 BankTransmitJob::nextDue() const
{
    return m_state == State::Idle ? Never : m_due;
}

void BankTransmitJob::tick(qint64 now)
{
    if (m_state == State::Idle || now < m_due)
        return;
    if (m_state == State::Ending) {
        m_state = State::Idle;
        emit closeDue();
        return;
    }
    sendNext(now);
}

void BankTransmitJob::sendNext(qint64 now)
{
    using namespace SharedState;
    const QList<QByteArray> &queue = TransmitQueue::BankQueue;
    if (m_position >= queue.size()) {
        // Reached one period after the last dump; heldToTheEnd alone decides between Sent and Not
        // Sent.
        end(m_heldToTheEnd(), now);
        return;
    }
    // Checked only at the head of the queue, so a refusal sends nothing at all.
    if (m_position == 0 && !wholeDumps(queue)) {
        end(false, now);
        return;
    }
    const QByteArray &message = queue.at(m_position);
    // For a single-bank job the bank comes from the job code and the program from the dump's
    // index.
    int bank = m_job - 1;
    int program = m_position;
    if (m_job == AllUserBanks || m_job == AllFactoryBanks) {
        bank = static_cast<unsigned char>(message.at(BankByte));
        program = static_cast<unsigned char>(message.at(ProgramByte));
    }
    // Outside the store the dump is still sent, but there is no status line and no copy into the
    // store.
    const bool inStore = bank >= 0 && bank < BankRows - 1 && program >= 0 && program < ProgramsPerBank;
    const ProgramRef staged = inStore ? TransmitCopy[bank][program] : nullptr;
    if (inStore)
        emit statusChanged(programStatus(m_job, bank, program, staged ? staged->Name() : QString()));
    // The bank store follows only what the port took.
    if (!m_send(message)) {
        end(false, now);
        return;
    }
    if (staged) {
        ProgramRef &stored = BankPrograms[bank][program];
        // An empty store slot gets a new Program before the copy.
        if (!stored)
            stored = std::make_shared<Program>();
        stored->CopyFrom(*staged);
    }
    ++m_position;
    emit progressChanged(m_position);
    m_due = now + m_period;
}

void BankTransmitJob::end(bool sent, qint64 now)
{
    emit statusChanged(endStatus(m_job, sent));
    if (sent) {
        emit progressChanged(0);
        m_state = State::Ending;
        // tick turns Ending into Idle and emits closeDue once this time is reached.
        m_due = now + ClosePeriod;
    } else {
        m_state = State::Idle;
    }
    emit ended(sent);
}

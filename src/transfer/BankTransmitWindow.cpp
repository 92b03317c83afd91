/*
 * Runs a transmit of program banks as a modal window. The Start button hands the job number and
 * start time to a BankTransmitJob driven by a TransferTicker. The job's status, progress, end and
 * close signals drive the label, bar, button and window. Sending goes through sendUnbroken and the
 * final check through leftUnbroken. Both fail once the instrument's loss count has moved since the
 * start. Closing stops the job and updates the five user banks.
 */
#include "transfer/BankTransmitWindow.h"

#include "app/core/SharedState.h"
#include "files/core/FileFormats.h"
#include "midi/core/Midi.h"
#include "midi/core/TransferJobs.h"
#include "midi/ports/MidiPorts.h"
#include "transfer/core/TransmitQueue.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

using namespace TransferJobs;

namespace {

QPointer<BankTransmitWindow> openInstance;

constexpr int UserBanks = 5;

bool servedJob(int job)
{
    // Jobs from 1 through AllFactoryBanks are served; any other job starts nothing and ignores the
    // slider.
    return job >= 1 && job <= AllFactoryBanks;
}

const TransferWindow::Layout windowLayout {
    QStringLiteral("Transmit"), {425, 107},
    {15, 4, 395, 25}, {15, 32, 395, 20}, {15, 52, 395, 17},
    {7, 81, 100, 16}, {118, 81, 86, 13}, {216, 78, 86, 20}, {313, 78, 86, 20},
    0, 5,
};

}

BankTransmitWindow *BankTransmitWindow::instance()
{
    // A closed window is replaced by a new one; the QPointer also reads null once the old one is
    // deleted.
    if (!openInstance || openInstance->closed())
        openInstance = new BankTransmitWindow;
    return openInstance;
}

void BankTransmitWindow::ShowMe()
{
    instance()->runModal();
}

BankTransmitWindow::BankTransmitWindow()
    : TransferWindow(windowLayout), HSms(speedSlider), SSms(speedCaption),
      transmit([this](const QByteArray &message) { return sendUnbroken(message); }, [this] { return leftUnbroken(); }),
      m_ticker(transmit)
{
    PBar->setMaximum(100);

    connect(StartCom, &QPushButton::clicked, this, &BankTransmitWindow::StartCom_Click);
    connect(HSms, &QSlider::valueChanged, this, &BankTransmitWindow::HSms_ValueChanged);
    connect(&transmit, &BankTransmitJob::statusChanged, StatusText, &QLabel::setText);
    connect(&transmit, &BankTransmitJob::progressChanged, PBar, &QProgressBar::setValue);
    // Start stays disabled from the click until the job signals its end.
    connect(&transmit, &BankTransmitJob::ended, StartCom, [this] { StartCom->setEnabled(true); });
    connect(&transmit, &BankTransmitJob::closeDue, this, &QWidget::close);
}

void BankTransmitWindow::Event_Activate()
{
    HSms->setVisible(true);
    SSms->setVisible(true);
    PBar->setVisible(true);
    // A stored speed below 1 is raised to 1 before the slider takes it.
    if (SharedState::TransmitSpeed < 1)
        SharedState::TransmitSpeed = 1;
    const int job = Midi::TransferJobType;
    if (userBankJob(job))
        SType->setText(QStringLiteral("Transmit Program Bank U") + QString::number(job - 1));
    else if (factoryBankJob(job))
        SType->setText(QStringLiteral("Transmit Factory Program Bank F") + QString::number(job - 1));
    else if (job == AllUserBanks)
        SType->setText(QStringLiteral("Transmit Program Banks"));
    else if (job == AllFactoryBanks)
        SType->setText(QStringLiteral("Transmit Factory Program Banks"));
    if (servedJob(job))
        HSms->setValue(SharedState::TransmitSpeed);
}

// Every job the window serves follows the slider, the factory banks too.
void BankTransmitWindow::HSms_ValueChanged(int value)
{
    if (!servedJob(Midi::TransferJobType))
        return;
    SharedState::TransmitSpeed = value;
    transmit.setPeriod(applySpeed(value));
}

void BankTransmitWindow::StartCom_Click()
{
    const int job = Midi::TransferJobType;
    if (!servedJob(job))
        return;
    // The bar runs to one more than the queued dumps.
    PBar->setMaximum(int(TransmitQueue::BankQueue.size()) + 1);
    StartCom->setEnabled(false);
    // The losses counted now are the baseline that connectionHeld compares against.
    m_lossesAtStart = MidiPorts::InstrumentLosses();
    transmit.start(job, m_ticker.now());
}

// A loss of the instrument's connection during the run ends it "Not Sent!":
// dumps taken just before it may be missing on the instrument.
bool BankTransmitWindow::connectionHeld() const
{
    return MidiPorts::InstrumentLosses() == m_lossesAtStart;
}

bool BankTransmitWindow::sendUnbroken(const QByteArray &message)
{
    // Once the connection was lost, nothing more is handed to Midi::Send_sysex.
    return connectionHeld() && Midi::Send_sysex(message);
}

// The last dumps are still on their way when the port takes them.
bool BankTransmitWindow::leftUnbroken()
{
    // The loss count is compared after letOutputEmpty returns, so a loss while it runs also fails
    // the run. A false from letOutputEmpty fails it without the comparison.
    return MidiPorts::letOutputEmpty() && connectionHeld();
}

void BankTransmitWindow::Event_Close()
{
    transmit.stop();
    // All five user banks are updated on every close, whatever the job was.
    for (int bank = 0; bank < UserBanks; ++bank)
        FileFormats::UpdateBanks(bank);
    // Zero is not a served job, so the slider does nothing until a new job is set.
    Midi::TransferJobType = 0;
}

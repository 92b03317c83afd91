#include "midi/core/SysexDispatch.h"
#include "transfer/BankReceiveWindow.h"

#include "app/core/SharedState.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/TransferJobs.h"
#include "midi/ports/MidiPorts.h"
#include "ui/MessageBox.h"
#include "ui/core/UserInteraction.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

using namespace TransferJobs;

namespace {

QPointer<BankReceiveWindow> openInstance;

constexpr int ProgressMaximumAtStart = 101;

const QString watchdogQuestion = QStringLiteral("Data not received or received incomplete - request again?");

bool servedJob(int job)
{
    return userBankJob(job) || factoryBankJob(job) || job == AllUserBanks;
}

const TransferWindow::Layout windowLayout {
    QStringLiteral("Receive"), {423, 106},
    {8, 2, 405, 20}, {13, 28, 395, 20}, {16, 46, 390, 20},
    {6, 81, 100, 16}, {111, 81, 86, 13}, {217, 78, 86, 20}, {315, 78, 86, 20},
    1, 1,
};

void sendRequest(const BankReceiveJob::Request &request)
{
    SysexDispatch::Dump_Reqest(request.type, request.bank, request.program);
}

ReceivedDump judgeDump(int bank, int program)
{
    if (!openInstance || openInstance->closed())
        return ReceivedDump::Asked;
    return openInstance->receive.arrived(bank, program, openInstance->ticker.now());
}

}

BankReceiveWindow *BankReceiveWindow::instance()
{
    if (!openInstance || openInstance->closed())
        openInstance = new BankReceiveWindow;
    return openInstance;
}

void BankReceiveWindow::ShowMe(int job)
{
    BankReceiveWindow *window = instance();
    window->SetJob(job);
    if (servedJob(job))
        window->runModal();
}

BankReceiveWindow::BankReceiveWindow()
    : TransferWindow(windowLayout), HScroll1(speedSlider), SSPanel1(speedCaption), receive(sendRequest),
      ticker(receive)
{
    // The receive window sets itself apart from the transmit one by its field-coloured background.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    PBar->setMaximum(128);

    connect(StartCom, &QPushButton::clicked, this, &BankReceiveWindow::StartCom_Action);
    connect(HScroll1, &QSlider::valueChanged, this, &BankReceiveWindow::HScroll1_ValueChanged);
    // The question opens after the tick that found the request unanswered.
    connect(&receive, &BankReceiveJob::questionDue, this, &BankReceiveWindow::TimerREC_Action, Qt::QueuedConnection);
    // A question the receive no longer needs must not stay open over it.
    connect(&receive, &BankReceiveJob::questionStale, this,
            [] { UserInteraction::current().closeQuestion(watchdogQuestion, UserInteraction::Cancel); });

    MidiEvents &events = MidiEvents::instance();
    connect(&events, &MidiEvents::receiveProgress, PBar, &QProgressBar::setValue);
    connect(&events, &MidiEvents::receiveStatus, StatusText, &QLabel::setText);
    connect(&events, &MidiEvents::receiveRequest, this, &BankReceiveWindow::Fire_Req);
    connect(&events, &MidiEvents::receiveFinished, this, &QWidget::close);
    // The instrument answers again after it was gone or silent.
    connect(&events, &MidiEvents::onlineChanged, this, [this](bool online) {
        if (online)
            receive.askAgain(ticker.now());
    });
    TransferJobs::judgeReceivedDump = judgeDump;
}

void BankReceiveWindow::SetJob(int job)
{
    Midi::TransferJobType = job;
    if (userBankJob(job))
        SType->setText(QStringLiteral("Receive Program Bank U") + QString::number(job - 1));
    else if (job == AllUserBanks)
        SType->setText(QStringLiteral("Receive User Program Banks"));
    else if (factoryBankJob(job))
        SType->setText(QStringLiteral("Receive Program Factory F") + QString::number(job - 1));
}

void BankReceiveWindow::Event_Activate()
{
    if (SharedState::ReceiveSpeed < 1)
        SharedState::ReceiveSpeed = 1;
    const int job = Midi::TransferJobType;
    if (userBankJob(job))
        SType->setText(QStringLiteral("Receive Program Bank U") + QString::number(job - 1));
    else if (job == AllUserBanks)
        SType->setText(QStringLiteral("Receive Program Banks"));
    if (servedJob(job))
        HScroll1->setValue(SharedState::ReceiveSpeed);
}

// Every job the window serves follows the slider, the factory banks too.
void BankReceiveWindow::HScroll1_ValueChanged(int value)
{
    if (!servedJob(Midi::TransferJobType))
        return;
    SharedState::ReceiveSpeed = value;
    receive.setPause(applySpeed(value));
}

void BankReceiveWindow::StartCom_Action()
{
    StatusText->setText(QStringLiteral("Check MIDI Communication"));
    CurrentProgram::BankReceiveRunning = true;
    const int job = Midi::TransferJobType;
    if (!servedJob(job))
        return;
    PBar->setMaximum(ProgressMaximumAtStart);
    int bank = job - 1;
    if (userBankJob(job))
        StatusText->setText(QStringLiteral("Requesting Program Bank U") + QString::number(bank));
    else if (factoryBankJob(job))
        StatusText->setText(QStringLiteral("Requesting Program Bank F") + QString::number(bank));
    else {
        StatusText->setText(QStringLiteral("Requesting All Program Banks "));
        bank = 0;
    }
    receive.start({SysexMessages::ProgramRequest, bank, 0}, ticker.now());
}

void BankReceiveWindow::Fire_Req(int type, int bank, int program)
{
    receive.handOver({type, bank, program}, ticker.now());
}

void BankReceiveWindow::TimerREC_Action()
{
    if (receive.state() != BankReceiveJob::State::Asking)
        return;
    // Nobody can answer while the instrument's ports are gone: no question;
    // the request goes again each watchdog period until the port search has
    // brought the instrument back.
    if (MidiPorts::InstrumentGone()) {
        receive.answer(true, ticker.now());
        return;
    }
    // The receive may go on or end while the box is open: it then closes the
    // box, no longer asks, and the window may be gone before the box returns.
    const QPointer<BankReceiveWindow> self(this);
    MessageBox::MOKBox(watchdogQuestion, true, true, false);
    if (self)
        receive.answer(SharedState::MessageAnswer == 1, ticker.now());
}

void BankReceiveWindow::Event_Close()
{
    receive.stop();
    CurrentProgram::BankReceiveRunning = false;
    Midi::TransferJobType = 0;
}

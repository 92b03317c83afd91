/*
 * Sends a queue of program dumps for the job in MIDI_Module::Receive_TYPE. Jobs 1–5 are one user
 * bank, 6–10 one factory bank, 11 all user banks and 12 all factory banks. Start arms TimerSend,
 * and each tick sends the next message of VEV_Format::Q_BANK_Q, copies the matching staged
 * BCK_PROG program into EVL_PROG and advances the progress bar. The run ends in finish(): on
 * success TimerClose closes the window; on a refused send the window stays open. Closing refreshes
 * the user banks and sets the job back to 0.
 */
#include "transfer/M_TRN.h"

#include "app/core/Declaration_Module.h"
#include "files/core/VEV_FileL_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/MidiSend.h"
#include "transfer/core/VEV_Format.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

// A QPointer, so a deleted window is never handed out.
QPointer<M_TRN> openInstance;

// The starting send period in ms; Event_Activate sets the slider, whose handler replaces it.
constexpr int TickPeriod = 10;
constexpr int ClosePeriod = 300;
constexpr int AllUserBanks = 11;
constexpr int AllFactoryBanks = 12;
constexpr int UserBanks = 5;

// Job codes 1–5 are user banks U0–U4, shown as job − 1.
bool userBankJob(int job)
{
    return job >= 1 && job <= 5;
}

bool factoryBankJob(int job)
{
    return job >= 6 && job <= 10;
}

bool servedJob(int job)
{
    return job >= 1 && job <= AllFactoryBanks;
}

// Zero-pads a number, so number(7, 3) gives "007".
QString number(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

// The end status: "… Sent!" only when the port took every dump.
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
    // Bank and program form one number: user bank 2, program 5 gives "U2 :205"; factory bank 0,
    // program 7 gives "F0 :07".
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

const TransferWindow::Layout windowLayout {
    QStringLiteral("Transmit"), {425, 107},
    {15, 4, 395, 25}, {15, 32, 395, 20}, {15, 52, 395, 17},
    {7, 81, 100, 16}, {118, 81, 86, 13}, {216, 78, 86, 20}, {313, 78, 86, 20},
    0, 5,
};

}

M_TRN *M_TRN::instance()
{
    // A closed window is replaced rather than reused.
    if (!openInstance || openInstance->closed())
        openInstance = new M_TRN;
    return openInstance;
}

void M_TRN::ShowMe()
{
    instance()->runModal();
}

M_TRN::M_TRN() : TransferWindow(windowLayout), HSms(speedSlider), SSms(speedCaption)
{
    PBar->setMaximum(100);
    TimerSend.setInterval(TickPeriod);
    TimerClose.setSingleShot(true);
    TimerClose.setInterval(ClosePeriod);

    connect(StartCom, &QPushButton::clicked, this, &M_TRN::StartCom_Click);
    connect(HSms, &QSlider::valueChanged, this, &M_TRN::HSms_ValueChanged);
    connect(&TimerSend, &QTimer::timeout, this, &M_TRN::TimerSend_Action);
    connect(&TimerClose, &QTimer::timeout, this, &QWidget::close);
}

void M_TRN::Event_Activate()
{
    HSms->setVisible(true);
    SSms->setVisible(true);
    PBar->setVisible(true);
    // The stored speed is kept at 1 or more before the slider takes it.
    if (Declaration_Module::TimeIntTP < 1)
        Declaration_Module::TimeIntTP = 1;
    const int job = MIDI_Module::Receive_TYPE;
    if (userBankJob(job))
        SType->setText(QStringLiteral("Transmit Program Bank U") + QString::number(job - 1));
    else if (factoryBankJob(job))
        SType->setText(QStringLiteral("Transmit Factory Program Bank F") + QString::number(job - 1));
    else if (job == AllUserBanks)
        SType->setText(QStringLiteral("Transmit Program Banks"));
    else if (job == AllFactoryBanks)
        SType->setText(QStringLiteral("Transmit Factory Program Banks"));
    // Setting the slider runs HSms_ValueChanged, which sets the send period.
    if (servedJob(job))
        HSms->setValue(Declaration_Module::TimeIntTP);
}

// Every job the window serves follows the slider, the factory banks too.
void M_TRN::HSms_ValueChanged(int value)
{
    if (!servedJob(MIDI_Module::Receive_TYPE))
        return;
    Declaration_Module::TimeIntTP = value;
    TimerSend.setInterval(applySpeed(value));
}

void M_TRN::StartCom_Click()
{
    TRNINcR = 1;
    Stat->setText(QStringLiteral("Check MIDI Communication"));
    // The bar's range is the queue length plus one.
    PBar->setMaximum(int(VEV_Format::Q_BANK_Q.size()) + 1);
    PBar->setValue(0);
    TimerSend.start();
    StartCom->setEnabled(false);
}

void M_TRN::TimerSend_Action()
{
    using namespace Declaration_Module;
    const int job = MIDI_Module::Receive_TYPE;
    if (!servedJob(job))
        return;
    // TRNINcR counts from 1, so it passes the size once every message has gone out. With an empty
    // queue the first tick ends the run as sent.
    if (TRNINcR > VEV_Format::Q_BANK_Q.size()) {
        finish(true);
        return;
    }
    const QByteArray &message = VEV_Format::Q_BANK_Q.at(TRNINcR - 1);
    // For a single-bank job, the bank is job − 1 and the program is the number of dumps sent so
    // far.
    int bank = job - 1;
    int program = PBar->value();
    if (job == AllUserBanks || job == AllFactoryBanks) {
        // In all-bank jobs, bytes 4 and 5 of the message name the bank and program. A message of
        // six bytes or fewer gives -1, which still sends but shows and copies nothing.
        bank = message.size() > 5 ? static_cast<unsigned char>(message.at(4)) : -1;
        program = message.size() > 5 ? static_cast<unsigned char>(message.at(5)) : -1;
    }
    // The last bank row is left out of the range.
    const bool inStore = bank >= 0 && bank < BankRows - 1 && program >= 0 && program < ProgramsPerBank;
    const ProgramRef staged = inStore ? BCK_PROG[bank][program] : nullptr;
    if (inStore)
        Stat->setText(programStatus(job, bank, program, staged ? staged->Name() : QString()));
    // The bank store follows only what the port took.
    if (!MIDI_Module::Send_sysex(message)) {
        finish(false);
        return;
    }
    if (staged) {
        ProgramRef &stored = EVL_PROG[bank][program];
        if (!stored)
            stored = std::make_shared<P6_program>();
        stored->CopyFrom(*staged);
    }
    PBar->setValue(PBar->value() + 1);
    ++TRNINcR;
}

void M_TRN::finish(bool sent)
{
    TimerSend.stop();
    StartCom->setEnabled(true);
    Stat->setText(endStatus(MIDI_Module::Receive_TYPE, sent));
    // After a refusal, the status and bar stay as they are and Start is enabled again;
    // StartCom_Click restarts from the first message.
    if (!sent)
        return;
    PBar->setValue(0);
    TimerClose.start();
}

void M_TRN::Event_Close()
{
    TimerSend.stop();
    TimerClose.stop();
    // All five user banks are refreshed whatever the job was.
    for (int bank = 0; bank < UserBanks; ++bank)
        VEV_FileL_Module::UpdateBanks(bank);
    // Job 0 makes any late tick or slider change do nothing.
    MIDI_Module::Receive_TYPE = 0;
}

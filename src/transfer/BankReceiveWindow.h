#pragma once

#include "transfer/TransferWindow.h"
#include "transfer/core/BankReceiveJob.h"
#include "transfer/core/TransferTicker.h"

// The bank receive window: fetches one bank, or all five user banks, program
// by program. The program dump handler stores each reply and hands the next
// request over; the receive job sends it after the pause and guards it with
// the watchdog, whose question this window asks.
class BankReceiveWindow : public TransferWindow {
    Q_OBJECT

public:
    // The window, created when none exists.
    static BankReceiveWindow *instance();
    // Sets the job and shows the window modally; returns once it has closed.
    static void ShowMe(int job);

    QSlider *const HScroll1;
    QLabel *const SSPanel1;
    BankReceiveJob receive;
    TransferTicker ticker;

    // Sets the job and its title; the window is not shown yet.
    void SetJob(int job);
    void Fire_Req(int type, int bank, int program);

    void StartCom_Action();
    // The watchdog's question: "request again?"
    void TimerREC_Action();
    void HScroll1_ValueChanged(int value);

protected:
    void Event_Activate() override;
    void Event_Close() override;

private:
    BankReceiveWindow();
};

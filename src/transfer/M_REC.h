#pragma once

#include "transfer/TransferWindow.h"

#include <QTimer>

// The bank receive window: fetches one bank, or all five user banks, program
// by program. The program dump handler stores each reply and hands the
// window the next request; the window sends it after a pause and guards it
// with a watchdog that offers to ask again.
class M_REC : public TransferWindow {
    Q_OBJECT

public:
    // The window, created when none exists.
    static M_REC *instance();
    // Sets the job and shows the window modally; returns once it has closed.
    static void ShowMe(int job);

    QSlider *const HScroll1;
    QLabel *const SSPanel1;
    QTimer Timer1;    // the pause before the next request
    QTimer TimerREC;  // the watchdog of the request sent

    int FireReq = 0;
    int FireHH = 0;
    int FireLL = 0;

    // Sets the job and its title; the window is not shown yet.
    void SetJob(int job);
    void Fire_Req(int type, int bank, int program);

    void StartCom_Action();
    void Timer1_Action();
    void TimerREC_Action();
    void HScroll1_ValueChanged(int value);

protected:
    void Event_Activate() override;
    void Event_Close() override;

private:
    M_REC();

    bool m_waitingForInstrument = false;
};

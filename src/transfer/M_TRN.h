#pragma once

#include "transfer/TransferWindow.h"

#include <QTimer>

// The bank transmit window: sends the transmit queue one program dump per
// tick and copies each staged program into the bank store as its dump goes
// out. It closes itself 300 ms after the last dump.
class M_TRN : public TransferWindow {
    Q_OBJECT

public:
    // The window, created when none exists.
    static M_TRN *instance();
    // Shows the window modally; returns once it has closed.
    static void ShowMe();

    QSlider *const HSms;
    QLabel *const SSms;
    QTimer TimerSend;   // one dump per tick while sending
    QTimer TimerClose;  // closes the window after the end

    int TRNINcR = 0;    // queue position (from 1) of the next dump

    void StartCom_Click();
    void TimerSend_Action();
    void HSms_ValueChanged(int value);

protected:
    void Event_Activate() override;
    void Event_Close() override;

private:
    M_TRN();
    // The end of the run: every dump sent, or one refused by the port.
    void finish(bool sent);
};

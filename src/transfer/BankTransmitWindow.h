#pragma once

#include "transfer/TransferWindow.h"
#include "transfer/core/BankTransmitJob.h"
#include "transfer/core/TransferTicker.h"

// The bank transmit window: shows the transmit job, which sends the transmit
// queue one program dump per period and copies each staged program into the
// bank store as its dump goes out. It closes itself 300 ms after the last dump.
class BankTransmitWindow : public TransferWindow {
    Q_OBJECT

public:
    // The window, created when none exists.
    static BankTransmitWindow *instance();
    // Shows the window modally; returns once it has closed.
    static void ShowMe();

    QSlider *const HSms;
    QLabel *const SSms;
    BankTransmitJob transmit;

    void StartCom_Click();
    void HSms_ValueChanged(int value);

protected:
    void Event_Activate() override;
    void Event_Close() override;

private:
    BankTransmitWindow();

    bool connectionHeld() const;
    // Sends while the instrument has stayed connected since the start.
    bool sendUnbroken(const QByteArray &message);
    // After the last dump: whether every dump left with the connection whole.
    bool leftUnbroken();

    TransferTicker m_ticker;
    int m_lossesAtStart = 0;
};

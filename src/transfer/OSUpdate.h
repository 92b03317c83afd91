#pragma once

#include "transfer/core/OSUpdateJob.h"
#include "transfer/core/TransferTicker.h"

#include <QByteArray>
#include <QDialog>

class QLabel;
class QPushButton;

// The operating-system update: the chooser "Zevivav 6 OS Update" picks a
// sysex file, the sending window sends it to the instrument unchanged and
// waits while the instrument updates itself.

// The chooser.
class OSUpdateChooser : public QDialog {
    Q_OBJECT

public:
    OSUpdateChooser();

    QPushButton *PushBut = nullptr;
    QPushButton *PushButton1 = nullptr;

    // The chosen file's bytes; empty after a cancel or for an empty file.
    static QByteArray OpenUpdate();
    void PushBut_Action();
};

// The sending window shows the update job: the file goes out message by
// message, paced, then the window waits while the instrument updates and
// closes itself.
class OSUpdateWindow : public QDialog {
    Q_OBJECT

public:
    // The wait after the send and the closing delay after it; tests shorten them.
    static inline int WaitMilliseconds = 30000;
    static inline int CloseMilliseconds = 10000;

    OSUpdateWindow();

    // Shows the window modally with the bytes of Midi::OSUpdateBytes;
    // with none it says "Nothing loaded..." and shows nothing.
    static void ShowMe();

    QLabel *StatusText = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *StartCom = nullptr;
    QLabel *Stat11 = nullptr;
    QLabel *Stat1 = nullptr;
    OSUpdateJob updateJob;

    void StartCom_Action();

protected:
    void reject() override;

private:
    void refused();

    TransferTicker m_ticker;
    bool m_locked = false; // from Start until the end or a refusal
};

namespace OSUpdate {
// Shows the chooser modally; returns when the whole update has ended.
void OSUPDATER();
}

#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QTimer>

class QLabel;
class QPushButton;

// The operating-system update: the chooser "Zevivav 6 OS Update" picks a
// sysex file, the sending window sends it to the instrument unchanged and
// waits while the instrument updates itself.

// The chooser.
class ADOSUP : public QDialog {
    Q_OBJECT

public:
    ADOSUP();

    QPushButton *PushBut = nullptr;
    QPushButton *PushButton1 = nullptr;

    // The chosen file's bytes; empty after a cancel or for an empty file.
    static QByteArray OpenUpdate();
    void PushBut_Action();
};

// The sending window: the file goes out message by message, paced, then
// the window waits while the instrument updates and closes itself.
class M_UP : public QDialog {
    Q_OBJECT

public:
    // The wait after the send and the closing delay after it; tests shorten them.
    static inline int WaitMilliseconds = 30000;
    static inline int CloseMilliseconds = 10000;
    // The pause between two messages of the file.
    static constexpr int MessagePeriod = 20;

    M_UP();

    // Shows the window modally with the bytes of MIDI_Module::SYSEXSTR;
    // with none it says "Nothing loaded..." and shows nothing.
    static void ShowMe();

    QLabel *Stat = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *StartCom = nullptr;
    QLabel *Stat11 = nullptr;
    QLabel *Stat1 = nullptr;
    QTimer Timer1;     // the short pause after Start
    QTimer TimerSend;  // one message per tick
    QTimer TimerWait;  // the instrument updates itself
    QTimer TimerE;     // closes the window

    void StartCom_Action();
    void SendOS();

protected:
    void reject() override;

private:
    void sendNext();
    QList<QByteArray> m_pieces;
    int m_next = 0;
    bool m_locked = false; // from Start until the end or a refusal
};

namespace VEV_FileL_Module {
// Shows the chooser modally; returns when the whole update has ended.
void OSUPDATER();
}

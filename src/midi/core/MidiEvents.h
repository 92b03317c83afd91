#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// What the MIDI logic tells the windows. The core never draws: it emits these
// signals and the window layer repaints, shows or closes what they name.
class MidiEvents : public QObject {
    Q_OBJECT

public:
    static MidiEvents &instance();

    // One entry of a pop-up menu: a separator, or a text with its tag (1-based).
    struct MenuEntry {
        QString text;
        int tag = 0;
        bool separator = false;
    };
    // Both go through the installed UserInteraction: a platform message,
    // and a pop-up menu at a screen point answering the chosen tag (0 for none).

    // What a message shown after dispatch is about.
    enum class Notice { ShortDump, ModuleVersion };

    void showMessage(const QString &text);
    // Shows the message later, from the event loop, so that nothing received
    // opens a window inside MIDI dispatch. While a message of the same kind
    // waits or is shown, this one is dropped: a flood shows one at a time.
    void showAfterDispatch(Notice kind, const QString &text);
    // Forgets the messages that have not been shown yet.
    void dropWaitingMessages();
    int popUp(const std::vector<MenuEntry> &entries, int x, int y);

signals:
    // The on-line lamp of the main editor's display.
    void onlineChanged(bool online);
    // The status text of the MIDI Setup window.
    void setupStatusChanged(const QString &text);
    // The MIDI Setup window should be shown.
    void setupWindowRequested();
    // A program change sent with echo: the port layer emits it on its virtual output.
    void programChangeEchoed(const QByteArray &message);

    // Program lists: one slot of a bank changed, one Phantom row changed,
    // a program was selected (other banks' lists lose their selection).
    void bankSlotChanged(int bank, int program);
    void phantomSlotChanged(int phantomBank, int program);
    void programSelected(int bank, int program);

    // The bank receive window: progress value, status text, the next
    // request to schedule (type, bank, program) and its closing.
    void receiveProgress(int value);
    void receiveStatus(const QString &text);
    void receiveRequest(int type, int bank, int program);
    void receiveFinished();

    // Global parameters: a whole dump received, or one value received
    // (stored and shown while the re-entry guard is set).
    void globalDumpReceived(const QByteArray &message);
    void globalParameterReceived(int nrpn, int value);

    // The sequencer switch of the top display shows a new run state.
    void sequencerSwitchChanged(int value);
    // The play position of the sequencer window's step ruler.
    void runnerPulse(int step);
    void runnerStopped();

    // Keys of the on-screen piano lit or unlit by received notes.
    void noteOn(int note);
    void noteOff(int note);

private:
    MidiEvents() = default;
    void showWaitingMessages();

    struct WaitingMessage {
        Notice kind;
        QString text;
    };

    QList<WaitingMessage> m_waiting;
    QSet<Notice> m_busy; // kinds waiting or on screen
};

/*
 * Tests updating the operating system with a file of SysEx messages. A chooser asks for the file,
 * and a sending window hands the bytes to a job that splits them into messages and sends them one
 * by one; the window then waits and closes itself. Each dialog runs its own event loop, so each
 * test queues its clicks with zero-delay timers that fire once the window under test is open. The
 * waits are shortened in init so that the whole sequence finishes quickly.
 */
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "support/TestEnvironment.h"
#include "support/TransferBench.h"
#include "support/WidgetTestMain.h"
#include "transfer/OSUpdate.h"
#include "transfer/core/OSUpdateData.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Returns the first visible top-level widget of the given type, or null when none is shown.
template <typename Window>
Window *openWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Writes the bytes to update.syx in the given folder and returns the path; it returns an empty
// string if the file cannot be opened or is written only in part.
QString writeFile(const QString &folder, const QByteArray &bytes)
{
    const QString path = folder + QStringLiteral("/update.syx");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// An update file of several messages with a stray byte between two of them.
QByteArray multiMessageFile()
{
    // Each of the five messages has a four-byte header, 300 + m bytes of the value m + 1, and F7.
    // The first message is therefore 4 + 300 + 1 = 305 bytes long.
    QByteArray bytes;
    for (int m = 0; m < 5; ++m) {
        bytes += hexBytes("F0 01 2D 30");
        bytes += QByteArray(300 + m, char(m + 1));
        bytes += hexBytes("F7");
    }
    // Offset 305 falls right after the first F7, so the stray byte sits between the first and
    // second messages.
    bytes.insert(305, '\x42');
    return bytes;
}

}

// The operating-system update: chooser, sending window, message-by-message
// send and the wait, with the waits shortened.
class OSUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        OSUpdateWindow::WaitMilliseconds = 300;
        OSUpdateWindow::CloseMilliseconds = 100;
    }

    void splitKeepsEveryByte()
    {
        const QByteArray bytes = multiMessageFile();
        const QList<QByteArray> pieces = OSUpdateData::SplitForSending(bytes);
        // The split gives five messages plus the stray byte, which becomes its own piece at index
        // 1; joining the pieces gives back the file unchanged.
        QCOMPARE(pieces.size(), 6);
        QCOMPARE(pieces.at(1), QByteArray("\x42"));
        QCOMPARE(pieces.join(), bytes);
        // Bytes that contain no message boundary come back as a single piece.
        QCOMPARE(OSUpdateData::SplitForSending("abc"), QList<QByteArray> {"abc"});
    }

    void fileArrivesWholeWhileTheWindowStaysResponsive()
    {
        TestEnvironment::TemporaryHome home;
        TransferBench bench;
        const QByteArray bytes = multiMessageFile();
        const QString path = writeFile(home.path(), bytes);
        QVERIFY(!path.isEmpty());
        bench.prompts.onFile = [&path](const UserInteraction::FileRequest &) { return path; };
        QStringList statuses;
        int ticksDuringWait = 0;
        bool closedByItself = false;
        // This fires once the chooser's loop is running, and its click takes the path from the
        // prompt stub.
        QTimer::singleShot(0, [&] { openWindow<OSUpdateChooser>()->PushBut->click(); });
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(openWindow<OSUpdateWindow>());
            OSUpdateWindow *window = openWindow<OSUpdateWindow>();
            QCOMPARE(window->StatusText->text(), QStringLiteral("---"));
            // The event loop runs during the wait.
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, [&ticksDuringWait] { ++ticksDuringWait; });
            // When the job reports that it has sent everything, the status is recorded and a 10 ms
            // timer starts. Its ticks show that the event loop keeps running during the wait
            // before the window closes.
            QObject::connect(&window->updateJob, &OSUpdateJob::sent, window, [&, window] {
                statuses << window->StatusText->text();
                tick.start(10);
            });
            window->StartCom->click();
            QVERIFY(!window->StartCom->isEnabled());
            QVERIFY(window->PushButton1->isHidden());
            statuses << window->StatusText->text();
            const QPointer<OSUpdateWindow> guard = window;
            // The test waits up to 30 seconds for the window to close on its own; the guard covers
            // the case where it has already been deleted.
            QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), 30000);
            closedByItself = true;
        });
        OSUpdate::OSUPDATER();

        QVERIFY(closedByItself);
        QVERIFY(ticksDuringWait > 0);
        // Six sends, one per piece, rebuild the file byte for byte.
        QCOMPARE(bench.sent.size(), 6);
        QCOMPARE(bench.sent.join(), bytes);
        QCOMPARE(statuses.first(), QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
        QCOMPARE(statuses.last(), QStringLiteral("OS sent. DO NOT TURN OFF POWER while Zevivav~6 updates."));
        QVERIFY(!openWindow<OSUpdateChooser>());
    }

    void refusedPortSaysNotSent()
    {
        TransferBench bench;
        // The bench refuses output, so the first message fails. The job goes back to Idle, and the
        // cancel button reappears so that the window can be closed.
        bench.refuse = true;
        Midi::OSUpdateBytes = multiMessageFile();
        QString status;
        QTimer::singleShot(0, [&] {
            OSUpdateWindow *window = openWindow<OSUpdateWindow>();
            window->StartCom->click();
            QTRY_VERIFY(window->PushButton1->isVisible());
            status = window->StatusText->text();
            QCOMPARE(window->updateJob.state(), OSUpdateJob::State::Idle);
            window->PushButton1->click();
        });
        OSUpdateWindow::ShowMe();
        QCOMPARE(status, QStringLiteral("OS not sent! The MIDI output did not take it."));
    }

    void cancelledOrEmptyChoiceLeavesTheChooserOpen()
    {
        TestEnvironment::TemporaryHome home;
        TransferBench bench;
        const QString empty = writeFile(home.path(), QByteArray());
        int asked = 0;
        // The first prompt returns an empty path, as if cancelled, and the second returns a file
        // with no bytes. Neither opens the sending window.
        bench.prompts.onFile = [&](const UserInteraction::FileRequest &) { return ++asked == 1 ? QString() : empty; };
        QTimer::singleShot(0, [&] {
            OSUpdateChooser *chooser = openWindow<OSUpdateChooser>();
            chooser->PushBut->click();
            chooser->PushBut->click();
            QVERIFY(chooser->isVisible());
            QVERIFY(!openWindow<OSUpdateWindow>());
            chooser->PushButton1->click();
        });
        OSUpdate::OSUPDATER();
        QCOMPARE(asked, 2);
        QVERIFY(bench.sent.isEmpty());
    }

    void cancelInTheSendingWindowSendsNothing()
    {
        TransferBench bench;
        // Opening the window and cancelling sends none of the loaded bytes.
        Midi::OSUpdateBytes = "abc";
        QTimer::singleShot(0, [] { openWindow<OSUpdateWindow>()->PushButton1->click(); });
        OSUpdateWindow::ShowMe();
        QVERIFY(bench.sent.isEmpty());
        Midi::OSUpdateBytes.clear();
        // With nothing loaded, the window only shows a message box.
        OSUpdateWindow::ShowMe();
        QCOMPARE(bench.boxes, QStringList {QStringLiteral("Nothing loaded...")});
    }
};

ZV_WIDGET_TEST_MAIN(OSUpdateTest)
#include "tst_os_update.moc"

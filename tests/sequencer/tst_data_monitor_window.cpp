/*
 * Widget tests for the data monitor window, run against a SequencerTestState that holds the bytes
 * the window reads and records every message sent. init rebuilds that state and clears the window
 * registry and menu handlers before installing them again, so "Debug_Seq_Data" reaches a fresh
 * window. cleanup closes the window and waits for it to be destroyed before clearing the
 * registries and dropping the state.
 */
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "editor/MainMenuBar.h"
#include "editor/MenuCommands.h"
#include "sequencer/DataMonitorWindow.h"
#include "sequencer/SequencerSetup.h"
#include "sequencer/model/DiagnosticFlags.h"
#include "support/SequencerTestState.h"
#include "support/WidgetTestMain.h"

#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// Whole message expected from the refresh button and from every sense tick; sent messages are
// compared against it byte for byte.
const QByteArray EditBufferRequest = hexBytes("F0 01 2D 06 F7");
}

class DataMonitorWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SequencerTestState> state;

private slots:
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        WindowRegistry::clear();
        MainMenuBar::clearHandlers();
        SequencerSetup::install();
        MenuCommands::AddMenuHandlers();
    }

    void cleanup()
    {
        // A QPointer turns null only when the widget is destroyed, so the wait below holds until
        // closing has deleted the window, not just hidden it.
        QPointer<DataMonitorWindow> window = DataMonitorWindow::instance();
        window->close();
        QTRY_VERIFY(!window);
        MainMenuBar::clearHandlers();
        WindowRegistry::clear();
        state.reset();
    }

    void menuCommandListsTheBytes()
    {
        state->setByte(398, 188);
        MainMenuBar::choose(QStringLiteral("Debug_Seq_Data"));
        DataMonitorWindow *window = DataMonitorWindow::instance();
        QVERIFY(window->isVisible());
        // Rows run from address 398 through 1023 inclusive: 1023 - 398 + 1 = 626.
        QCOMPARE(window->ListDS->rowCount(), 626);
        QCOMPARE(window->ListDS->item(0, 0)->text(), QStringLiteral("398"));
        QCOMPARE(window->ListDS->item(0, 2)->text(), QStringLiteral("188"));
        QCOMPARE(window->ListDS->item(0, 5)->text(), QStringLiteral("526"));
        QCOMPARE(window->ListDS->item(625, 0)->text(), QStringLiteral("1023"));
        // Choosing the command again refreshes the open window: the row count stays 626 rather
        // than growing, and row 0 takes the new value.
        state->setByte(398, 20);
        MainMenuBar::choose(QStringLiteral("Debug_Seq_Data"));
        QCOMPARE(window->ListDS->rowCount(), 626);
        QCOMPARE(window->ListDS->item(0, 2)->text(), QStringLiteral("20"));
        QVERIFY(state->sent.isEmpty());
    }

    void senseRequestsEverySecondUntilSwitchedOff()
    {
        WindowRegistry::open(QStringLiteral("DataMonitorWindow"));
        DataMonitorWindow *window = DataMonitorWindow::instance();
        QTest::mouseClick(window->BevelButton1, Qt::LeftButton);
        QCOMPARE(state->sent, (QList<QByteArray> {EditBufferRequest}));

        QCOMPARE(window->BevelButton2->text(), QStringLiteral("Sense"));
        QTest::mouseClick(window->BevelButton2, Qt::LeftButton);
        QCOMPARE(window->BevelButton2->text(), QStringLiteral("Sense ON"));
        // ParSensing reads false while sensing is on and true again once it is off.
        QVERIFY(!DiagnosticFlags::ParSensing);
        QCOMPARE(window->Timer1.interval(), 1000);
        // With a 1000 ms interval, two ticks after the button's request make three messages.
        QTRY_COMPARE_WITH_TIMEOUT(state->sent.size(), 3, 10000);
        QCOMPARE(state->sent.last(), EditBufferRequest);

        QTest::mouseClick(window->BevelButton2, Qt::LeftButton);
        QCOMPARE(window->BevelButton2->text(), QStringLiteral("Sense OFF"));
        QVERIFY(DiagnosticFlags::ParSensing);
        QVERIFY(!window->Timer1.isActive());
    }

    void closingStopsSensing()
    {
        QPointer<DataMonitorWindow> window = DataMonitorWindow::instance();
        QTest::mouseClick(window->BevelButton2, Qt::LeftButton);
        QVERIFY(window->Timer1.isActive());
        window->close();
        // Closing sets ParSensing straight away, before the window is deleted.
        QVERIFY(DiagnosticFlags::ParSensing);
        QTRY_VERIFY(!window);
        const QList<QByteArray> sentBefore = state->sent;
        // instance() builds a new window whose button reads "Sense" again, and nothing more is
        // sent, so the old timer ended with its window.
        QCOMPARE(DataMonitorWindow::instance()->BevelButton2->text(), QStringLiteral("Sense"));
        QCOMPARE(state->sent, sentBefore);
    }
};

ZV_WIDGET_TEST_MAIN(DataMonitorWindowTest)
#include "tst_data_monitor_window.moc"

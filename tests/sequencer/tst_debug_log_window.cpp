/*
 * Widget tests for the debug log window, which records each print in its view and in DebStr. init
 * fixes the line separator and installs the sequencer setup and menu handlers afresh. cleanup
 * closes the window, waits for its deletion and checks that the shown flag was cleared.
 */
#include "app/core/WindowRegistry.h"
#include "editor/MainMenuBar.h"
#include "editor/MenuCommands.h"
#include "model/AppGlobals.h"
#include "sequencer/DebugLogWindow.h"
#include "sequencer/SequencerSetup.h"
#include "sequencer/model/DiagnosticFlags.h"
#include "support/ByteList.h"
#include "support/WidgetTestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class DebugLogWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Screen text joins lines with this "\n"; DebStr still ends its lines with "\r\n", so that
        // copy does not follow this setting.
        AppGlobals::NewLine = QStringLiteral("\n");
        WindowRegistry::clear();
        MainMenuBar::clearHandlers();
        SequencerSetup::install();
        MenuCommands::AddMenuHandlers();
    }

    void cleanup()
    {
        QPointer<DebugLogWindow> window = DebugLogWindow::instance();
        window->close();
        QTRY_VERIFY(!window);
        // Closing must clear DebugLogShown, which opening the window sets.
        QVERIFY(!DiagnosticFlags::DebugLogShown);
        MainMenuBar::clearHandlers();
        WindowRegistry::clear();
    }

    void printsAndTheLog()
    {
        MainMenuBar::choose(QStringLiteral("Debug_Window"));
        DebugLogWindow *window = DebugLogWindow::instance();
        QVERIFY(window->isVisible());
        QVERIFY(DiagnosticFlags::DebugLogShown);
        QCOMPARE(window->windowTitle(), QStringLiteral("Debug"));

        // Each print starts a line; the byte prints give the length in brackets then the hex
        // without leading zeros. PrintXL prints only its first 2 bytes but the full length 5,
        // PrintC gives 144, 60, 100 as 90 3C 64, and each PrintIL adds " 5" to the same line.
        window->PrintX(QByteArray());
        window->PrintX(bytes({0xF0, 0x01, 0x2D}));
        window->PrintXL(bytes({1, 2, 3, 4, 5}), 2);
        window->PrintC(144, 60, 100);
        window->PrintS(QStringLiteral("a"));
        window->PrintIL(5);
        window->PrintIL(5);
        QCOMPARE(window->Text1->toPlainText(),
                 QStringLiteral("(0) \n(3) F0 1 2D \n(5) 1 2 \n90 3C 64\na\n 5 5"));

        // Print sets the window title, not the log text.
        window->Print(QStringLiteral("title"));
        QCOMPARE(window->windowTitle(), QStringLiteral("title"));
        // PrintXR replaces everything shown with its REC line, while DebStr keeps that line ending
        // in "\r\n".
        window->PrintXR(bytes({0xF0, 0x01, 0x2D}));
        QCOMPARE(window->DebStr, QStringLiteral("REC (3) F0 1 2D \r\n"));
        QCOMPARE(window->Text1->toPlainText(), QStringLiteral("REC (3) F0 1 2D \n"));
        // Plain text printed after a received line is dropped when PrintXS adds its TRN line.
        window->PrintS(QStringLiteral("gone at the next log line"));
        window->PrintXS(bytes({0xF7}));
        QCOMPARE(window->DebStr, QStringLiteral("REC (3) F0 1 2D \r\nTRN (1) F7 \r\n"));
        QCOMPARE(window->Text1->toPlainText(), QStringLiteral("REC (3) F0 1 2D \nTRN (1) F7 \n"));

        // BevelButton1 copies DebStr to the clipboard; BevelButton2 clears both DebStr and the
        // view but leaves the title.
        QTest::mouseClick(window->BevelButton1, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), window->DebStr);
        QTest::mouseClick(window->BevelButton2, Qt::LeftButton);
        QVERIFY(window->DebStr.isEmpty());
        QVERIFY(window->Text1->toPlainText().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("title"));
    }

    void heightFollowsTheWindow()
    {
        DebugLogWindow *window = DebugLogWindow::instance();
        // Text1 keeps 20 pixels below it, so a 400 pixel high window gives 380; the width stays
        // 491 whatever is asked.
        window->resize(491, 400);
        QCOMPARE(window->Text1->height(), 380);
        window->resize(600, 400);
        QCOMPARE(window->width(), 491);
    }
};

ZV_WIDGET_TEST_MAIN(DebugLogWindowTest)
#include "tst_debug_log_window.moc"

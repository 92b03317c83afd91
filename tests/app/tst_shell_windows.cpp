/*
 * Drives the shell windows through their real widgets: the question box with its button layout and
 * answers, the splash window's timed hand-over to the main window, credit scrolling in the splash
 * and about windows, the about window's link and closing, and the preferences window writing its
 * settings. Modal boxes block the call that opens them, so each box test queues its checks with a
 * zero-delay single shot that runs inside the box's event loop. Windows come from get() and are
 * watched through QPointer, which turns null once closing has destroyed them.
 */
#include "app/AboutWindow.h"
#include "app/PreferencesWindow.h"
#include "app/SplashArt.h"
#include "app/SplashWindow.h"
#include "app/core/AppFolders.h"
#include "app/core/EditorPreferences.h"
#include "app/core/SharedState.h"
#include "editor/EditorSetup.h"
#include "editor/MainWindow.h"
#include "model/AppGlobals.h"
#include "support/BrowserDouble.h"
#include "support/EditorState.h"
#include "support/ExpectedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"
#include "ui/DialogInteraction.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The message box tests run the real box.
    void initTestCase()
    {
        // Installed once, before any test function runs, since initTestCase is called first.
        DialogInteraction::install();
        EditorSetup::install();
    }

    void messageBoxButtonsAndAnswers_data()
    {
        QTest::addColumn<bool>("showCancel");
        QTest::addColumn<bool>("showOK");
        QTest::addColumn<bool>("showNo");
        QTest::addColumn<int>("press");
        // press indexes cmdOK: 0 is Cancel, 1 is OK and 2 is No, as the row names show.
        QTest::newRow("cancel of three") << true << true << true << 0;
        QTest::newRow("OK of three") << true << true << true << 1;
        QTest::newRow("No of three") << true << true << true << 2;
        QTest::newRow("No of OK and No") << false << true << true << 2;
        QTest::newRow("OK of Cancel and OK") << true << true << false << 1;
    }

    void messageBoxButtonsAndAnswers()
    {
        QFETCH(bool, showCancel);
        QFETCH(bool, showOK);
        QFETCH(bool, showNo);
        QFETCH(int, press);
        SharedState::MessageAnswer = -1;
        bool answered = false;
        // Queued with zero delay so it runs inside the modal loop MOKBox starts; MOKBox returns
        // only after the click has answered the box.
        QTimer::singleShot(0, this, [&] {
            auto *shown = qobject_cast<QuestionBox *>(QApplication::activeModalWidget());
            // A failing check here leaves only the lambda, so answered stays false and the check
            // after MOKBox fails instead.
            QVERIFY(shown);
            QuestionBox &box = *shown;
            answered = true;
            box.cmdOK[press]->click();
            QCOMPARE(box.windowTitle(), QStringLiteral("Zevivav 6 Tonecraft"));
            QCOMPARE(box.size(), QSize(327, 88));
            QCOMPARE(box.Label->text(), QStringLiteral("Write/Replace Program:\n001\n in the Bank?"));
            QCOMPARE(!box.cmdOK[0]->isHidden(), showCancel);
            QCOMPARE(!box.cmdOK[1]->isHidden(), showOK);
            QCOMPARE(!box.cmdOK[2]->isHidden(), showNo);
            // A hidden button keeps its place empty: the others do not move.
            QCOMPARE(box.cmdOK[0]->geometry(), QRect(43, 59, 75, 20));
            // Cancel at 43, No at 130 and OK at 217: a fixed 87-pixel step with No in the middle,
            // whichever of them are hidden.
            QCOMPARE(box.cmdOK[2]->geometry(), QRect(130, 59, 75, 20));
            QCOMPARE(box.cmdOK[1]->geometry(), QRect(217, 59, 75, 20));
            // OK is the default button, which is what lets Return answer 1 in the next test.
            QVERIFY(box.cmdOK[1]->isDefault());
        });
        MessageBox::MOKBox(QStringLiteral("Write/Replace Program:\n001\n in the Bank?"), showCancel, showOK, showNo);
        QVERIFY(answered);
        QCOMPARE(SharedState::MessageAnswer, press);
    }

    // The real modal run: Escape answers nothing, Return presses OK.
    void returnPressesOKAndEscapeDoesNothing()
    {
        // Starts from 0, the Cancel answer, so a final 1 can only come from Return.
        SharedState::MessageAnswer = 0;
        bool escapeIgnored = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Escape);
            // The box still being visible after Escape shows that Escape neither answered nor
            // closed it.
            escapeIgnored = box->isVisible();
            QTest::keyClick(box, Qt::Key_Return);
        });
        MessageBox::MOKBox(QStringLiteral("Send Banks to Zevivav~6? "), true, true, true);
        QVERIFY(escapeIgnored);
        QCOMPARE(SharedState::MessageAnswer, 1);
    }

    void splashHandsOverOnTheSixthTick()
    {
        EditorState::reset();
        ExpectedPrompts prompts;
        // Any yes/no prompt raised on the way to the main window is answered no.
        prompts.onYesNo = [](const QString &) { return false; };
        int shown = 0;
        int ticksAtHandOver = -1;
        bool openAndClosingAtHandOver = false;
        QPointer<SplashWindow> splash = SplashWindow::get();
        // Runs on every tick of Timer3 but records only the first tick at which the main window is
        // visible, together with the splash's counter and timer settings at that moment.
        connect(splash->Timer3, &QTimer::timeout, this, [&] {
            if (MainWindow::exists() && MainWindow::instance()->isVisible() && shown == 0) {
                ++shown;
                ticksAtHandOver = splash->g3;
                // Six 400 ms ticks, kept to time; the splash stays 150 ms over the main
                // window, then closes.
                openAndClosingAtHandOver = splash->Timer3->interval() == 400
                    && splash->Timer3->timerType() == Qt::PreciseTimer && splash->isVisible() && splash->TimerClose->isActive()
                    && splash->TimerClose->isSingleShot() && splash->TimerClose->interval() == 150;
            }
        });
        splash->show();
        QCOMPARE(splash->NSS.size(), 13);
        QVERIFY(splash->TimerCr->isActive());
        // Waits for the first tick; the main window must not have appeared by then.
        QTRY_VERIFY_WITH_TIMEOUT(splash->g3 >= 1, 2000);
        QCOMPARE(shown, 0);
        QTRY_COMPARE_WITH_TIMEOUT(shown, 1, 5000);
        // Six ticks of 400 ms, about 2400 ms, fit inside the 5000 ms wait.
        QCOMPARE(ticksAtHandOver, 6);
        QVERIFY(openAndClosingAtHandOver);
        QVERIFY(MainWindow::instance()->isVisible());
        // The splash may already be gone after its 150 ms close timer; if it is not, both its
        // timers must have stopped.
        if (splash) {
            QVERIFY(!splash->Timer3->isActive());
            QVERIFY(!splash->TimerCr->isActive());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!splash, 2000);
        QCOMPARE(shown, 1);
    }

    void splashCreditsScrollWithoutWrapping()
    {
        QPointer<SplashWindow> splash = SplashWindow::get();
        splash->Timer3->stop();
        splash->TimerCr->stop();
        const float start = splash->CR;
        for (int i = 0; i < 100; ++i)
            splash->TimerCr_Action();
        // Each call adds 3.5, so 100 calls give 100 * 3.5 = 350 with no jump back to the start.
        QCOMPARE(splash->CR, start + 350.0f);
        splash->close();
    }

    void aboutCreditsWrap_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("offset");
        // With thirteen lines the offset grows by one a tick and runs from 0 to 180: tick 181
        // brings it back to 0, and tick 190 to 9.
        QTest::newRow("thirteen lines, 180 ticks") << 13 << 180 << 180;
        QTest::newRow("thirteen lines, a whole pass") << 13 << 181 << 0;
        QTest::newRow("thirteen lines, past a pass") << 13 << 190 << 9;
        QTest::newRow("no lines") << 0 << 1 << 0;
        QTest::newRow("one line") << 1 << 1 << 0;
    }

    void aboutCreditsWrap()
    {
        QFETCH(int, lines);
        QFETCH(int, ticks);
        QPointer<AboutWindow> about = AboutWindow::get();
        about->TimerCr->stop();
        // mid(0, 0) gives an empty list, the no-lines case.
        about->NSS = SharedState::GetCredits().mid(0, lines);
        about->CR = 0;
        for (int i = 0; i < ticks; ++i)
            about->TimerCr_Action();
        QTEST(about->CR, "offset");
        about->close();
        QTRY_VERIFY(!about);
    }

    // The window shows the splash picture from its top left corner, the
    // credits included: their top edge is the picture itself.
    void aboutShowsTheSplashPicture()
    {
        const QImage picture = SplashArt::picture().toImage();
        QVERIFY(!picture.isNull());
        QPointer<AboutWindow> about = AboutWindow::get();
        about->TimerCr->stop();
        // One tick so the credits are drawn before the grab.
        about->TimerCr_Action();
        const QImage shown = about->grab().toImage();
        const QPoint top = AboutWindow::Credlab.topLeft() + QPoint(80, 0);
        // Only the colour is compared, with alpha masked off, at four points on the picture and
        // one 80 pixels right of the credits area's top left corner.
        for (const QPoint &at : {QPoint(100, 100), QPoint(600, 150), QPoint(300, 250), QPoint(735, 200), top})
            QCOMPARE(shown.pixel(at) & 0xFFFFFF, picture.pixel(at) & 0xFFFFFF);
        about->close();
        QTRY_VERIFY(!about);
    }

    void aboutLinkOpensOnPressAndOKCloses()
    {
        // Collects in opened the addresses the window asks to open.
        BrowserDouble browser;
        QPointer<AboutWindow> about = AboutWindow::get();
        QCOMPARE(AboutWindow::get(), about.data());
        about->show();
        QCOMPARE(about->URLCAP->text(), AboutWindow::supportAddress().toString());
        QVERIFY(AboutWindow::supportAddress().scheme() == QStringLiteral("https"));
        // A press alone opens the link; no release is sent.
        QTest::mousePress(about->URLCAP, Qt::LeftButton);
        QCOMPARE(browser.opened, QList<QUrl> { AboutWindow::supportAddress() });
        // A click elsewhere on the window leaves it open; only KwlBut1 closes it.
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(300, 100));
        QVERIFY(about->isVisible());
        QTest::mouseClick(about->KwlBut1, Qt::LeftButton);
        QTRY_VERIFY(!about);
        QVERIFY(AboutWindow::get()->CR == 0); // a fresh window starts at the top
        AboutWindow::get()->close();
    }

    void preferencesTakeEffectAtOnceAndAreWrittenOnClose()
    {
        TestEnvironment::TemporaryHome home;
        // Ends in a slash because the settings file name is appended to it directly when the file
        // is read below.
        AppGlobals::ApplicationFolder = AppFolders::applicationFolder() + QLatin1Char('/');
        // Only the first entry is 1, so the first box shows the scroll-down choice and every other
        // entry starts at 0.
        EditorPreferences::Pref_Control.fill(0);
        EditorPreferences::Pref_Control[0] = 1;
        QPointer<PreferencesWindow> window = PreferencesWindow::get();
        window->show();
        window->Event_Activate();
        QCOMPARE(window->ECcom[0]->currentText(), QStringLiteral("Scroll Down to Increase values"));
        QCOMPARE(window->ECcom[1]->currentText(), QStringLiteral("Circular motion"));

        // Changing a box writes the preference at once: index 1 of the first box gives -1, and
        // index 1 of the second gives 1.
        window->ECcom[0]->setCurrentIndex(1);
        QCOMPARE(EditorPreferences::Pref_Control[0], -1);
        window->ECcom[1]->setCurrentIndex(1);
        QCOMPARE(EditorPreferences::Pref_Control[1], 1);

        QTest::mouseClick(window->PushButton1, Qt::LeftButton);
        QTRY_VERIFY(!window);
        QFile file(AppGlobals::ApplicationFolder + QStringLiteral("zo6rf.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // The file ends in a newline, so splitting leaves an empty last item, which the next line
        // removes.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        // Six empty lines, then -1 and 1, then zeros up to 27 lines: 8 fixed lines plus 19 zeros.
        QStringList expected { "", "", "", "", "", "", "-1", "1" };
        while (expected.size() < 27)
            expected << QStringLiteral("0");
        QCOMPARE(lines, expected);
    }

    void storedWheelStepOtherThanOneBecomesMinusOneOnActivation()
    {
        // A stored step of 5 is neither 1 nor -1, and 3 is a value the second box has no choice
        // for.
        EditorPreferences::Pref_Control[0] = 5;
        EditorPreferences::Pref_Control[1] = 3;
        QPointer<PreferencesWindow> window = PreferencesWindow::get();
        window->Event_Activate();
        QCOMPARE(window->ECcom[0]->currentText(), QStringLiteral("Scroll Up to Increase values"));
        QCOMPARE(EditorPreferences::Pref_Control[0], -1);
        QCOMPARE(EditorPreferences::Pref_Control[1], 3); // nothing to show: left as it was
        window->close();
    }
};

ZV_WIDGET_TEST_MAIN(ShellWindowsTest)
#include "tst_shell_windows.moc"

// The reset of module state between tests takes every single window with it.
#include "ui/SingleWindow.h"
#include "support/FreshState.h"
#include "support/WidgetTestMain.h"

#include <QPointer>
#include <QtTest>

namespace {

// Closing hides the window, or deletes it.
template <bool HideOnClose>
class TestWindow : public QWidget {
public:
    // Holds one function-local static per template instance, so KeptWindow and DroppedWindow each
    // have their own holder. HideOnClose chooses the Hide or Destroy policy.
    static SingleWindow<TestWindow> &single()
    {
        static SingleWindow<TestWindow> window(HideOnClose ? SingleWindow<TestWindow>::Hide
                                                           : SingleWindow<TestWindow>::Destroy);
        return window;
    }

    // Set by the test as a marker. A newly built window starts at 0, which shows a reset really
    // built a new one.
    int edits = 0;

private:
    // The constructor is private and SingleWindow is a friend, so only the holder can build a
    // TestWindow.
    friend class SingleWindow<TestWindow>;
    TestWindow() = default;
};

using KeptWindow = TestWindow<true>;
using DroppedWindow = TestWindow<false>;

}

class SingleWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Resets before every test, so each starts without any window already built.
    void init() { FreshState::reset(); }

    void freshStateDestroysEveryWindowOpenOrHidden()
    {
        // The kept window is closed, which only hides it, while the dropped one stays open. The
        // reset must delete both, and each QPointer then goes null.
        QPointer<KeptWindow> kept = KeptWindow::single().showInFront();
        kept->edits = 3;
        kept->close();
        QPointer<DroppedWindow> dropped = DroppedWindow::single().showInFront();
        dropped->edits = 3;

        FreshState::reset();
        QVERIFY(kept.isNull());
        QVERIFY(dropped.isNull());
        QVERIFY(!KeptWindow::single().existing());
        QVERIFY(!DroppedWindow::single().existing());
        // The next use builds each as after start-up.
        QCOMPARE(KeptWindow::single().get()->edits, 0);
        QCOMPARE(DroppedWindow::single().get()->edits, 0);
    }
};

ZV_WIDGET_TEST_MAIN(SingleWindowTest)
#include "tst_single_window.moc"

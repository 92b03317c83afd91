/*
 * Opens the Patch Maker window through the window registry, as the application does, and checks
 * its widgets, its delayed edit dump and its teardown against a MIDI test bench that records every
 * outgoing message. Each test calls openWindow and then works the window's selectors, lock switch
 * or buttons. It then counts the captured edit dumps with editDumps. init swaps in a new global
 * undo history and cleanup deletes any window still reported as current, so no window or undo
 * entry carries over into the next test.
 */
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "controls/LockSwitch.h"
#include "controls/PanelButton.h"
#include "controls/ProgramChooser.h"
#include "controls/SingleParameterControl.h"
#include "editor/InstrumentDisplay.h"
#include "model/EditBufferUndo.h"
#include "model/UndoHistory.h"
#include "patchmaker/PatchMakerSetup.h"
#include "patchmaker/PatchMakerWindow.h"
#include "support/MidiTestBench.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QPointer>
#include <QWheelEvent>

using SharedState::EditBuffer;
using SharedState::BankPrograms;

namespace {

// The boolean comparison adds 1 or 0 per message, so only messages of exactly 1176 bytes that also
// begin with the four-byte prefix are counted; shorter parameter messages sent alongside them are
// ignored.
int editDumps(const QList<QByteArray> &sent)
{
    int count = 0;
    for (const QByteArray &message : sent)
        count += message.size() == 1176 && message.startsWith(hexBytes("F0 01 2D 03"));
    return count;
}

// Only direct children are searched, so labels nested inside group widgets or selectors don't
// appear in the list.
QStringList labelTexts(const QWidget &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        texts << label->text();
    return texts;
}

// Clearing the registry and installing again on every call means no test reuses a window left by
// another. A null return, for a window that was never created or never got exposed, becomes the
// callers' QVERIFY failure.
PatchMakerWindow *openWindow()
{
    WindowRegistry::clear();
    PatchMakerSetup::install();
    WindowRegistry::open(QStringLiteral("PatchMakerWindow.ShowMe"));
    PatchMakerWindow *window = PatchMakerWindow::current();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// The position is in the target's own coordinates at height 10. Each step adds -120 to the
// vertical angle delta, and the test below expects one such notch to advance the program by one.
void wheel(QWidget *target, int x, int steps)
{
    QWheelEvent event(QPointF(x, 10), target->mapToGlobal(QPointF(x, 10)), QPoint(), QPoint(0, -120 * steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}

// The Patch Maker window's own wiring: its controls, the menu opener, picks
// leading to one delayed dump, hover help and its buttons.
class PatchMakerWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A new history per test keeps entries recorded by one test's edits out of the next test's
    // undo counts.
    void init() { EditBufferUndo::History = std::make_unique<UndoHistory>(); }
    void cleanup()
    {
        // Only a window still reported as current is deleted, which covers tests that end with the
        // window open.
        if (PatchMakerWindow *window = PatchMakerWindow::current())
            delete window;
    }

    void opensWithItsControls()
    {
        MidiTestBench bench;
        PatchMakerWindow *window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Patch Maker"));
        QCOMPARE(window->size(), QSize(719, 446));
        // Equal minimum and maximum sizes fix the window at 719 by 446.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const QStringList labels = labelTexts(*window);
        for (const char *text : {"Voice", "High Pass Fi;t", "Miscellaneous ", "Spare",
                                 "Use mouse wheel and pop-up menus to set changes."})
            QVERIFY2(labels.contains(QString::fromLatin1(text)), text);
        // Group types are not the selector indices: index 19 has type 21 and is hidden, and index
        // 8 has type 10.
        QCOMPARE(window->GroupPrgA[19]->GroupType, 21);
        QVERIFY(window->GroupPrgA[19]->isHidden());
        QCOMPARE(window->GroupPrgA[1]->GroupType, 1);
        QCOMPARE(window->GroupPrgA[8]->GroupType, 10);
        QCOMPARE(window->GroupPrgA[8]->pos(), QPoint(96, 354));
        QCOMPARE(window->ButF[0]->Caption, QStringLiteral("CLOSE"));
        QCOMPARE(window->ButF[1]->Caption, QStringLiteral("WRITE"));
        QCOMPARE(window->ButF[2]->Caption, QStringLiteral("ADD TO LIBRARY"));
        QCOMPARE(window->OLED->geometry(), QRect(60, 10, 240, 62));
        QVERIFY(window->OLED->No_ONLINE);
        QCOMPARE(window->ARPX_L->toolTip(), QStringLiteral("Lock Apr On/Off"));
        QCOMPARE(window->VOLX_L->parentWidget(), window->VOLX);
        QCOMPARE(window->VOLX->XarV->entry().NRPN, 62);
        QCOMPARE(window->BPMX->XarV->entry().NRPN, 167);
        QCOMPARE(window->ARPX->XarV->entry().NRPN, 160);
        // Opening the window alone must not send anything.
        QVERIFY(bench.sent.isEmpty());
    }

    void aPickSendsOnceAfterTheDelay()
    {
        MidiTestBench bench;
        PatchMakerWindow *window = openWindow();
        QVERIFY(window);
        const QByteArray before = EditBuffer->Data;
        // Picking bank 0, program 5 in selector 1 may change only edit-buffer bytes 0, 3, 5, 11
        // and 18 right away. The send waits on TimerSend, so nothing has gone out yet.
        window->GroupPrgA[1]->SelectItem(0, 5);
        QVERIFY(window->TimerSend.isActive());
        QVERIFY(bench.sent.isEmpty());
        for (int i = 0; i < before.size(); ++i)
            if (!QList<int> {0, 3, 5, 11, 18}.contains(i))
                QCOMPARE(EditBuffer->Data[i], before[i]);
        // QTRY_COMPARE spins the event loop until the timer has fired. Exactly one dump follows,
        // the status line is hidden and the timer has stopped.
        QTRY_COMPARE(editDumps(bench.sent), 1);
        QVERIFY(window->StatH->isHidden());
        QVERIFY(!window->TimerSend.isActive());
    }

    void wheelStepsInOneBurstGiveOneDumpOfTheLast()
    {
        MidiTestBench bench;
        PatchMakerWindow *window = openWindow();
        QVERIFY(window);
        ProgramChooser *selector = window->GroupPrgA[2];
        // Three separate one-notch events, all sent inside the timer's delay, step the program
        // from 0 to 3.
        wheel(selector, 20, 1);
        wheel(selector, 20, 1);
        wheel(selector, 20, 1);
        QCOMPARE(selector->gProg, 3);
        QTRY_COMPARE(editDumps(bench.sent), 1);
        // Byte 1 now matches program 3 of bank 0, so the one dump carried the last pick of the
        // burst.
        QCOMPARE(EditBuffer->byteAt(1), BankPrograms[0][3]->byteAt(1));
        // Over the right edge the wheel flips the layer and picks again.
        wheel(selector, selector->width() - 5, 1);
        // The right-edge notch switches the selector to layer 1, and the second pick yields a
        // second dump after its own delay.
        QCOMPARE(selector->gLayer, 1);
        QTRY_COMPARE(editDumps(bench.sent), 2);
    }

    void voicePickMovesEverySelector()
    {
        MidiTestBench bench;
        PatchMakerWindow *window = openWindow();
        QVERIFY(window);
        // A voice pick in selector 0 (bank 2, program 15) sets every other selector to the same
        // bank and program.
        window->GroupPrgA[0]->SelectItem(2, 15);
        for (int k = 1; k < PatchMakerModel::SelectorCount; ++k) {
            QCOMPARE(window->GroupPrgA[k]->get_BankProg(), QStringLiteral("U2 215"));
        }
        // The caption joins the bank and program label with the program's name from BankPrograms.
        QCOMPARE(window->model.StatusCaption,
                 QStringLiteral("Replace with Voice  form: U2 215 ") + BankPrograms[2][15]->Name());
        QTRY_COMPARE(editDumps(bench.sent), 1);
    }

    void hoverShowsAndClearsTheStatus()
    {
        MidiTestBench bench;
        PatchMakerWindow *window = openWindow();
        QVERIFY(window);
        QEvent enter(QEvent::Enter);
        // Enter fills the status caption with the selector's description. Leave empties it again
        // rather than restoring an earlier text.
        QApplication::sendEvent(window->GroupPrgA[3], &enter);
        QVERIFY(window->model.StatusCaption.startsWith(QStringLiteral("Replace mixer group with paramers from voice A U0 000")));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window->GroupPrgA[3], &leave);
        QCOMPARE(window->model.StatusCaption, QString());
    }

    void locksReachTheSend()
    {
        MidiTestBench bench;
        PatchMakerWindow *window = openWindow();
        QVERIFY(window);
        // Clicking inside the lock switch turns it on, and from then on each send also carries the
        // locked parameter.
        QTest::mouseClick(window->ARPX_L, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window->ARPX_L->ON());
        window->GroupPrgA[1]->SelectItem(0, 5);
        QTRY_COMPARE(editDumps(bench.sent), 1);
        // Five messages in all: the dump plus four more, which matches the message count that
        // nrpn() produces in the performance tests.
        QTRY_COMPARE(bench.sent.size(), 5);
        // 160 / 128 = 1, the high seven-bit half of NRPN 160, the number bound to ARPX.
        QCOMPARE(static_cast<unsigned char>(bench.sent[1][2]), 160 / 128);
    }

    void closeDestroysAndTheNextOpeningIsFresh()
    {
        MidiTestBench bench;
        // QPointer becomes null when the window is destroyed, and that is what QTRY_VERIFY waits
        // for after the CLOSE click on ButF[0].
        QPointer<PatchMakerWindow> window = openWindow();
        QVERIFY(window);
        window->GroupPrgA[4]->SelectItem(3, 3);
        QTest::mouseClick(window->ButF[0], Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!window);
        // The pick made just before closing is not lost.
        QCOMPARE(editDumps(bench.sent), 1);
        // The reopened window starts from defaults: selector 4 is back at U0 000, the lock is off
        // and the status line is visible again.
        PatchMakerWindow *next = openWindow();
        QVERIFY(next);
        QCOMPARE(next->GroupPrgA[4]->get_BankProg(), QStringLiteral("U0 000"));
        QVERIFY(!next->ARPX_L->ON());
        QVERIFY(next->StatH->isVisible());
    }
};

ZV_WIDGET_TEST_MAIN(PatchMakerWindowTest)
#include "tst_patchmaker_window.moc"

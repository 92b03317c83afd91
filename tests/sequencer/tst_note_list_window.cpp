/*
 * Widget tests for the sequencer note list window, opened through a command message rather than
 * the window registry. Each test sets bytes in a fresh SequencerTestState, opens the window, then
 * clicks cells, the hi-bit button or the sliders and checks the stored bytes, the NRPN pairs sent
 * and the cells shown. cleanup closes the window and waits for its deletion before clearing the
 * registry and dropping the state.
 */
#include "app/core/WindowRegistry.h"
#include "programs/CommandDispatch.h"
#include "sequencer/NoteListWindow.h"
#include "sequencer/SequencerSetup.h"
#include "support/SequencerTestState.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

namespace {
using Nrpns = QList<QPair<int, int>>;

// Scrolling first brings the cell into the viewport, so its rectangle is on screen and the click
// lands on it even for far columns such as 63.
void clickCell(QTableWidget *table, int row, int column)
{
    table->scrollToItem(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, column)).center());
}
}

class NoteListWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SequencerTestState> state;

    // Opens the window through the command path and returns the instance that command showed.
    NoteListWindow *openFromCommand()
    {
        ParameterChange::SendCommandMessage(0, 5030, 0, 0);
        return NoteListWindow::instance();
    }

private slots:
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        WindowRegistry::clear();
        SequencerSetup::install();
    }

    void cleanup()
    {
        QPointer<NoteListWindow> window = NoteListWindow::instance();
        window->close();
        QTRY_VERIFY(!window);
        WindowRegistry::clear();
        state.reset();
    }

    void commandOpensAndFillsTheList()
    {
        state->setByte(128, 188);
        state->setByte(192, 128);
        state->setByte(320, 0);
        state->setByte(895, 100);
        // The cells are filled when the window opens, so bytes set beforehand must show up.
        NoteListWindow *window = openFromCommand();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Sequencer Note List"));
        QCOMPARE(window->NStat->text(), QStringLiteral("Step 1   Note 1"));
        QCOMPARE(window->seq->item(0, 9)->text(), QStringLiteral("10"));
        QCOMPARE(window->seq->item(1, 0)->text(), QStringLiteral("C5"));
        QCOMPARE(window->seq->item(2, 0)->text(), QStringLiteral("X"));
        QCOMPARE(window->seq->item(3, 0)->text(), QStringLiteral("Rest"));
        QCOMPARE(window->seq->item(4, 0)->text(), QStringLiteral("X"));
        QCOMPARE(window->seq->item(7, 0)->text(), QStringLiteral("0"));
        QCOMPARE(window->seq->item(23, 63)->text(), QStringLiteral("100"));
        QCOMPARE(window->seq->item(24, 63)->text(), QStringLiteral("."));
        QCOMPARE(window->StL.at(23)->text(), QStringLiteral("Velocity 6 hi bit"));
        // Filling the list sends nothing.
        QVERIFY(state->sent.isEmpty());
    }

    void hiBitClickSendsTheWholeByte()
    {
        state->setByte(389, 60);
        NoteListWindow *window = openFromCommand();
        // Column 5 is step 6, as steps show 1-based; selecting a cell only updates the status
        // line.
        clickCell(window->seq, 9, 5);
        QCOMPARE(window->NStat->text(), QStringLiteral("Step 6   Note 3"));
        QVERIFY(state->sent.isEmpty());
        // NoteHB flips bit 7 of the stored byte and sends the whole result: 60 + 128 = 188, and a
        // second click sends 60 back.
        QTest::mouseClick(window->NoteHB, Qt::LeftButton);
        QCOMPARE(state->byte(389), 188);
        QCOMPARE(state->sentNrpns(), (Nrpns {{517, 188}}));
        QCOMPARE(window->seq->item(10, 5)->text(), QStringLiteral("X"));
        QTest::mouseClick(window->NoteHB, Qt::LeftButton);
        QCOMPARE(state->sentNrpns(), (Nrpns {{517, 188}, {517, 60}}));
    }

    void slidersSendFromTheFirstStep()
    {
        state->setByte(128 + 7, 188);
        state->setByte(192 + 7, 228);
        NoteListWindow *window = openFromCommand();
        clickCell(window->seq, 0, 7);
        // The note slider shows the byte without bit 7: 188 - 128 = 60.
        QCOMPARE(window->NoteVal->value(), 60);
        // Sliders keep bit 7 and add their value: note 61 sends 189, velocity 99 sends 227 from
        // 228's high bit, and velocity 0 sends 128, which the list shows as Rest.
        window->NoteVal->setValue(61);
        window->NoteVelVal->setValue(99);
        window->NoteVelVal->setValue(0);
        QCOMPARE(state->sentNrpns(), (Nrpns {{263, 189}, {327, 227}, {327, 128}}));
        QCOMPARE(window->seq->item(3, 7)->text(), QStringLiteral("Rest"));
    }
};

ZV_WIDGET_TEST_MAIN(NoteListWindowTest)
#include "tst_note_list_window.moc"

/*
 * Drives a MorpherView against a MidiTestBench that records each outgoing message, and checks what
 * the morpher sends and shows. init builds a new bench, a fresh undo history and a cleared morph
 * step store before the view itself, so every test starts with no steps and no sent dumps. cleanup
 * destroys the view before the bench. Most tests open the view with OpenMe, clear the bench's sent
 * list, then act through the pickers, the percent bar, the reset LEDs or the exclusion list. Each
 * sent message is compared with ProgramDumps::Format_Program_Edit of the morph step expected at
 * that moment.
 */
#include "app/core/SharedState.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "controls/ScrollBars.h"
#include "generator/core/MorphStepStore.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/EditBufferUndo.h"
#include "performance/XYPad.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/MorpherView.h"
#include "soundtools/ProgramListPicker.h"
#include "support/MidiTestBench.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using namespace SharedState;

namespace {

// The user selects a row of a picker's list.
void pick(ProgramListPicker *picker, int row)
{
    picker->grid()->ListIndex(row);
    emit picker->grid()->ValueChanged(row);
}

QString barCaption(PictureScrollBar *bar)
{
    QString text;
    // GetCaption takes the string by reference, so a directly connected slot writes the caption
    // into text; with no slot connected it stays empty.
    emit bar->GetCaption(text);
    return text;
}

}

class TestMorpherWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<MidiTestBench>();
        EditBufferUndo::History = std::make_unique<UndoHistory>();
        MorphStepStore::reset();
        // The view is built last, once the bench, history and step store it works with are fresh.
        m_panel = std::make_unique<MorpherView>();
    }
    void cleanup()
    {
        // The view goes before the bench it sends through.
        m_panel.reset();
        m_bench.reset();
    }

    void firstShowSendsStepsZeroAndFortyOne()
    {
        // Before OpenMe the top label shows the plain title; the first OpenMe sends exactly two
        // dumps, step 0 and then step 41, and selects bank 4 rows 50 and 93.
        QCOMPARE(m_panel->mLabelT->text(), QStringLiteral("Morph"));
        m_panel->OpenMe();
        QVERIFY(m_panel->Loaded);
        QCOMPARE(m_bench->sent.size(), 2);
        QCOMPARE(m_bench->sent.at(0), ProgramDumps::Format_Program_Edit(*MorphStepStore::Morphers[0]));
        QCOMPARE(m_bench->sent.at(1), ProgramDumps::Format_Program_Edit(*MorphStepStore::Morphers[41]));
        // A label is the bank digit, the two-digit row and two spaces, then the trimmed name: bank
        // 4, row 50 gives "450  " followed by the name.
        QCOMPARE(m_panel->mLabelT->text(), QStringLiteral("450  ") + BankPrograms[4][50]->Name().trimmed());
        QCOMPARE(m_panel->mLabelM->text(), QStringLiteral(" to -> "));
        QCOMPARE(m_panel->mLabelB->text(), QStringLiteral("493  ") + BankPrograms[4][93]->Name().trimmed());
        QCOMPARE(barCaption(m_panel->SCR), QStringLiteral("41 %"));
        QCOMPARE(m_panel->PadC->model().PadPC.Cur_Pad, 1);
        QCOMPARE(m_panel->PickerA->grid()->Row(), 50);
        QCOMPARE(m_panel->PickerB->grid()->Row(), 93);
    }

    void pickerButtonsAsLaidOut_data()
    {
        QTest::addColumn<bool>("inA");
        QTest::addColumn<int>("button");
        QTest::addColumn<QRect>("bounds");
        // Indexes 0 to 9 are the U and F bank buttons, 10 is Arps and 11 By Category, in picker A
        // on the left and picker B further right.
        QTest::newRow("A, U - 0") << true << 0 << QRect(11, 171, 40, 18);
        QTest::newRow("A, F - 9") << true << 9 << QRect(179, 192, 40, 18);
        QTest::newRow("A, Arps") << true << 10 << QRect(11, 213, 40, 18);
        QTest::newRow("A, By Category") << true << 11 << QRect(53, 212, 83, 18);
        QTest::newRow("B, Arps") << false << 10 << QRect(408, 213, 40, 18);
        QTest::newRow("B, By Category") << false << 11 << QRect(450, 213, 82, 18);
    }
    void pickerButtonsAsLaidOut()
    {
        QFETCH(bool, inA);
        QFETCH(int, button);
        QFETCH(QRect, bounds);
        ProgramListPicker *picker = inA ? m_panel->PickerA : m_panel->PickerB;
        QCOMPARE(picker->button(button)->geometry(), bounds);
    }

    void picksFollowTheResetLeds_data()
    {
        QTest::addColumn<bool>("inA");
        QTest::addColumn<bool>("resetOn");
        QTest::addColumn<int>("bar");
        // With its reset LED on, a pick in A moves the bar to 0 and a pick in B moves it to 100;
        // with the LED off the bar stays at the 41 set by OpenMe.
        QTest::newRow("A, reset") << true << true << 0;
        QTest::newRow("A, no reset") << true << false << 41;
        QTest::newRow("B, reset") << false << true << 100;
        QTest::newRow("B, no reset") << false << false << 41;
    }
    void picksFollowTheResetLeds()
    {
        QFETCH(bool, inA);
        QFETCH(bool, resetOn);
        QFETCH(int, bar);
        m_panel->OpenMe();
        // Cleared so that only the dump caused by the pick is counted.
        m_bench->sent.clear();
        (inA ? m_panel->ResetMBut : m_panel->ResetDBut)->Value = resetOn;
        pick(inA ? m_panel->PickerA : m_panel->PickerB, 7);
        QCOMPARE(m_panel->SCR->Value, bar);
        QCOMPARE(m_bench->sent.size(), 1);
        QCOMPARE(m_bench->sent.last(), ProgramDumps::Format_Program_Edit(*MorphStepStore::Morphers[bar]));
        const int bank = inA ? 4 : 4;
        // Row 7 is zero-padded to 07, so the label begins with 407.
        QCOMPARE((inA ? m_panel->mLabelT : m_panel->mLabelB)->text(),
                 QStringLiteral("4%1  ").arg(7, 2, 10, QLatin1Char('0')) + BankPrograms[bank][7]->Name().trimmed());
    }

    void barMovesSendOneDumpPerNewValue()
    {
        m_panel->OpenMe();
        m_bench->sent.clear();
        // 42 sends a dump, the repeated 42 sends nothing, 100 sends, and 150 adds none, so two
        // dumps in all and the last one is step 100.
        m_panel->SCR->SetPosition(42);
        m_panel->SCR->SetPosition(42);
        m_panel->SCR->SetPosition(100);
        m_panel->SCR->SetPosition(150);
        QCOMPARE(m_bench->sent.size(), 2);
        QCOMPARE(m_bench->sent.last(), ProgramDumps::Format_Program_Edit(*MorphStepStore::Morphers[100]));
        QCOMPARE(EditBuffer->Data, MorphStepStore::Morphers[100]->Data);
    }

    void exclusionChangeReturnsToZero()
    {
        m_panel->OpenMe();
        m_panel->ResetMBut->Value = false;
        m_panel->ResetDBut->Value = false;
        m_bench->sent.clear();
        // Even with both reset LEDs off, a change to the exclusions sends the bar back to 0 and
        // sends step 0 once.
        m_panel->GFT->ResetBut_Changed();
        QCOMPARE(m_panel->SCR->Value, 0);
        QCOMPARE(m_bench->sent.size(), 1);
        QCOMPARE(m_bench->sent.last(), ProgramDumps::Format_Program_Edit(*MorphStepStore::Morphers[0]));
    }

    void bankButtonClearsThePickUntilANewRow()
    {
        m_panel->OpenMe();
        m_bench->sent.clear();
        // A bank button lists bank 3 in picker A and leaves no row selected there.
        m_panel->PickerA->buttonClicked(3);
        QCOMPARE(m_panel->PickerA->grid()->Row(), -1);
        QCOMPARE(m_panel->PickerA->grid()->BN.first(), 3);
        // With A left unpicked, a pick in B sends nothing, yet a bar move still sends one dump and
        // the top label keeps program 450.
        pick(m_panel->PickerB, 2);
        QVERIFY(m_bench->sent.isEmpty());
        m_panel->SCR->SetPosition(10);
        QCOMPARE(m_bench->sent.size(), 1);
        QCOMPARE(m_panel->mLabelT->text().left(3), QStringLiteral("450"));
    }

    void resize_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<int>("grids");
        // With no earlier resize, a height of 9 leaves the panel at 632 and the grids at 222, and
        // 261 still keeps the grids at 222; from 262 on the grids are the height less 252, so 262
        // gives 10 and 646 gives 394.
        QTest::newRow("9") << 9 << 632 << 222;
        QTest::newRow("261") << 261 << 261 << 222;
        QTest::newRow("262") << 262 << 262 << 10;
        QTest::newRow("646") << 646 << 646 << 394;
    }
    void resize()
    {
        QFETCH(int, height);
        QFETCH(int, panelHeight);
        QFETCH(int, grids);
        m_panel->ResizeMe(height);
        QCOMPARE(m_panel->height(), panelHeight);
        QCOMPARE(m_panel->PickerA->grid()->height(), grids);
        QCOMPARE(m_panel->PickerB->grid()->height(), grids);
    }

private:
    std::unique_ptr<MidiTestBench> m_bench;
    std::unique_ptr<MorpherView> m_panel;
};

ZV_WIDGET_TEST_MAIN(TestMorpherWindow)
#include "tst_morpher_window.moc"

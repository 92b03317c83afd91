// Command numbers, the program context menu and the program-list commands.
#include "app/core/SharedState.h"
#include "editor/EditorSetup.h"
#include "editor/MainWindow.h"
#include "editor/core/GroupClipboards.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "programs/CommandDispatch.h"
#include "programs/WriteProgramDialog.h"
#include "support/ExpectedPrompts.h"
#include "support/MenusTestState.h"
#include "ui/AppLook.h"
#include "ui/ControlMenus.h"
#include "ui/WindowHelpers.h"

#include <QMenu>
#include <QtTest>

namespace {

// One menu row as shown: its text, or "-" for a separator, and the action's data as tag, -1 for
// separators.
struct MenuRow {
    QString text;
    int tag;
};

// Filled by the menu handler in showContextMenu and read by texts() and tags().
QList<MenuRow> shownRows;

// Opens the program context menu and records every row; the action whose data equals tag is
// chosen, and if none matches the handler returns null, so nothing is chosen.
void showContextMenu(const QString &name, int bank, int position, int tag)
{
    shownRows.clear();
    ExpectedPrompts prompts;
    prompts.chooseFromMenu([tag](QMenu &menu) -> QAction * {
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions()) {
            shownRows.append({action->isSeparator() ? QStringLiteral("-") : action->text(),
                              action->isSeparator() ? -1 : action->data().toInt()});
            if (!action->isSeparator() && action->data().toInt() == tag)
                chosen = action;
        }
        return chosen;
    });
    CommandDispatch::ProgBankMenu(name, bank, position);
}

QStringList texts()
{
    QStringList list;
    for (const MenuRow &row : shownRows)
        list << row.text;
    return list;
}

QList<int> tags()
{
    QList<int> list;
    for (const MenuRow &row : shownRows)
        list << row.tag;
    return list;
}

}

class CommandDispatchTest : public QObject {
    Q_OBJECT

private slots:
    void contextMenuTextsAndTags()
    {
        MenusTestState state;
        SharedState::BankPrograms[1][5]->SetNameA(QStringLiteral(" Warm Pad"));
        // The stored name has a leading space and the passed name spaces on both ends; the menu
        // shows "Warm Pad" with neither.
        showContextMenu(QStringLiteral("  Warm Pad  "), 1, 5, 0);
        QCOMPARE(texts(), (QStringList{"Add to Play List", "Copy Warm Pad", "Paste Program", "Rename Warm Pad", "-",
                                       "Save Warm Pad", "Load Program", "-", "Initialize "}));
        // Tag 3 is absent from this menu, so tags jump from 2 to 4.
        QCOMPARE(tags(), (QList<int>{0, 1, 2, 4, -1, 5, 6, -1, 7}));
        // "Add to Play List" does nothing.
        const QByteArray before = MenusTestState::bankStoreSnapshot();
        showContextMenu(QStringLiteral("Warm Pad"), 1, 5, 0);
        QCOMPARE(SharedState::CopiedProgramCount, 0);
        QCOMPARE(MenusTestState::bankStoreSnapshot(), before);

        // Copy with tag 1 fills the clipboard with one program.
        showContextMenu(QStringLiteral("Warm Pad"), 1, 5, 1); // Copy
        QCOMPARE(SharedState::CopiedProgramCount, 1);
        showContextMenu(QStringLiteral("Other"), 2, 0, 0);
        // With one program copied, the paste row names it in every slot's menu.
        QCOMPARE(texts().at(2), QStringLiteral("Paste Warm Pad"));
        // Showing menus and copying send no MIDI.
        QVERIFY(state.sent.isEmpty());
    }

    void pasteOfThreeAtSlot98WritesTwo()
    {
        MenusTestState state;
        // Command 1 copies programs 0 to 2 of bank 4 in turn, so three are held.
        for (int position = 0; position < 3; ++position)
            CommandDispatch::ProgramListMenu(1, 4, position);
        QCOMPARE(SharedState::CopiedProgramCount, 3);
        // The prompt numbers slots as bank * 100 + slot: bank 2 slots 98 and 99 are 298 and 299.
        state.prompts.expectAsk(QStringLiteral("Write/Replace Programs: ") + AppGlobals::NewLine
                                    + QStringLiteral("298  . . . 299") + AppGlobals::NewLine + QStringLiteral(" in the Bank?"),
                                UserInteraction::OK);
        showContextMenu(QStringLiteral("Target"), 2, 98, 2); // Paste
        // Of three copied programs only two fit from slot 98, so two dumps go out;
        // programData(400) and (401) are the copies of bank 4 slots 0 and 1.
        QCOMPARE(state.sent, (QList<QByteArray>{ProgramDumps::Format_Program(MenusTestState::programData(400), 2, 98),
                                                ProgramDumps::Format_Program(MenusTestState::programData(401), 2, 99)}));
        QCOMPARE(state.sent.first().size(), 1178);
        QCOMPARE(SharedState::BankPrograms[2][98]->Data, MenusTestState::programData(400));
        QCOMPARE(SharedState::BankPrograms[2][99]->Data, MenusTestState::programData(401));
    }

    // A paste answered Cancel writes nothing.
    void pasteCancelledWritesNothing()
    {
        MenusTestState state;
        CommandDispatch::ProgramListMenu(1, 4, 0);
        const QByteArray before = MenusTestState::bankStoreSnapshot();
        // One program to paste gives the singular prompt with one number, 217 for bank 2 slot 17.
        state.prompts.expectAsk(QStringLiteral("Write/Replace Program: ") + AppGlobals::NewLine + QStringLiteral("217"),
                                UserInteraction::Cancel);
        showContextMenu(QStringLiteral("Target"), 2, 17, 2); // Paste
        QVERIFY(state.sent.isEmpty());
        QCOMPARE(MenusTestState::bankStoreSnapshot(), before);
    }

    void staleClipboardNeverPastes()
    {
        MenusTestState state;
        CommandDispatch::ProgramListMenu(1, 3, 3);
        // With the count forced to 0, the paste commands below find nothing to write.
        SharedState::CopiedProgramCount = 0;
        const QByteArray before = MenusTestState::bankStoreSnapshot();
        CommandDispatch::ProgramListMenu(3, 0, 0);
        CommandDispatch::ProgramListMenu(4, 0, 0);
        showContextMenu(QStringLiteral("X"), 0, 0, 0);
        // An empty clipboard shows the generic paste row.
        QCOMPARE(texts().at(2), QStringLiteral("Paste Program"));
        QVERIFY(state.sent.isEmpty());
        QCOMPARE(MenusTestState::bankStoreSnapshot(), before);
    }

    void pasteIntoCurrentSlotSendsTheEditBuffer()
    {
        MenusTestState state;
        CommandDispatch::ProgramListMenu(2, 0, 0); // the edit buffer
        CurrentProgram::SelectedBank = 3;
        CurrentProgram::SelectedProgram = 7;
        // Command 3 writes into the selected bank and program, 3 and 7, not the arguments, and
        // sends the data as an edit-buffer dump.
        CommandDispatch::ProgramListMenu(3, 0, 0);
        QCOMPARE(SharedState::BankPrograms[3][7]->Data, MenusTestState::programData(1000));
        QCOMPARE(state.sent, QList<QByteArray>{ProgramDumps::Format_Program_Edit(MenusTestState::programData(1000))});
    }

    void initialiseSlotAndEditBuffer()
    {
        MenusTestState state;
        Program init;
        init.INITIALIZE();
        // Command 7 initializes bank 4 slot 12 and command 8 the edit buffer; each sends its
        // initialized data.
        CommandDispatch::ProgramListMenu(7, 4, 12);
        CommandDispatch::ProgramListMenu(8, 0, 0);
        QCOMPARE(state.sent, (QList<QByteArray>{ProgramDumps::Format_Program(init, 4, 12), ProgramDumps::Format_Program_Edit(init)}));
        QCOMPARE(SharedState::EditBuffer->Data, init.Data);
    }

    void categoryPopUp()
    {
        MenusTestState state;
        // Tag -5 matches no action, so nothing is chosen and nothing is written.
        showContextMenu(QString(), 0, 0, -5); // nothing chosen: no write
        state.prompts.chooseFromMenu([](QMenu &menu) -> QAction * {
            // Only the 26-row category menu gets a choice, its row 24.
            return menu.actions().size() == 26 ? menu.actions().at(24) : nullptr;
        });
        QCOMPARE(CommandDispatch::SetCategory(), 24);
        QCOMPARE(WindowHelpers::BaseMenu->actions().at(24)->text(), QStringLiteral("Pads"));
        state.prompts.chooseFromMenu([](QMenu &) -> QAction * { return nullptr; });
        // Choosing nothing returns -1.
        QCOMPARE(CommandDispatch::SetCategory(), -1);
    }

    void commandNumbers_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("opened");
        // Command 104 opens the write dialog instead of a registered opener, so no opener name is
        // expected.
        QTest::newRow("104 write") << 104 << "";
        QTest::newRow("106 global") << 106 << "GlobalSettingsWindow:0";
        QTest::newRow("200 piano") << 200 << "ZEvediWindow:1";
        QTest::newRow("501 nothing") << 501 << "";
        QTest::newRow("502 nothing") << 502 << "";
        QTest::newRow("506 nothing") << 506 << "";
        QTest::newRow("508 phantom") << 508 << "PhantomBanksWindow:0";
        QTest::newRow("991 sequencer") << 991 << "PolySequencerWindow.ShowMe:0";
        QTest::newRow("5030 note list") << 5030 << "NoteListWindow:0";
        QTest::newRow("999 nothing") << 999 << "";
        QTest::newRow("1021 nothing") << 1021 << "";
    }

    void commandNumbers()
    {
        QFETCH(int, command);
        QFETCH(QString, opened);
        MenusTestState state;
        // Each of these names is registered so the test sees which opener a command reaches,
        // recorded as "name:argument".
        for (const char *name : {"GlobalSettingsWindow", "ZEvediWindow", "BankManagerWindow", "SnapshotsWindow", "PhantomBanksWindow", "PolySequencerWindow.ShowMe", "NoteListWindow"})
            state.recordOpener(QString::fromLatin1(name));
        ParameterChange::SendCommandMessage(0, command, 0, 0);
        QCOMPARE(state.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
        // Only command 104 leaves a write dialog open.
        QCOMPARE(WriteProgramDialog::current() != nullptr, command == 104);
        if (WriteProgramDialog::current())
            WriteProgramDialog::current()->scl_Action();
        QTRY_VERIFY(WriteProgramDialog::current() == nullptr);
    }

    void viewCommands()
    {
        MenusTestState state;
        // The main window must exist for the view commands to take effect.
        MainWindow::instance();
        ParameterChange::SendCommandMessage(0, 99, 0, 0);
        QCOMPARE(GroupClipboards::LastView, 1);
        ParameterChange::SendCommandMessage(0, 1020, 0, 0);
        QCOMPARE(GroupClipboards::LastView, 2);
        ParameterChange::SendCommandMessage(0, 505, 0, 0);
        QCOMPARE(GroupClipboards::LastView, 3);
        ParameterChange::SendCommandMessage(0, 503, 0, 0);
        QCOMPARE(GroupClipboards::LastView, 4);
        ParameterChange::SendCommandMessage(0, 1000, 0, 0);
        // Command 1000 leads to the same view, 2, as command 1020.
        QCOMPARE(GroupClipboards::LastView, 2);
    }

    void sendAndReceiveNames()
    {
        MenusTestState state;
        ParameterChange::SendCommandMessage(0, 70, 0, 0);
        ParameterChange::SendCommandMessage(0, 71, 0, 0);
        CommandDispatch::EditorsListMenu(QStringLiteral("Controls"));
        // The three calls produce two messages: the edit-buffer dump and a five-byte SysEx
        // message.
        QCOMPARE(state.sent, (QList<QByteArray>{ProgramDumps::Format_Program_Edit(MenusTestState::programData(1000)),
                                                hexBytes("F0 01 2D 06 F7")}));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Look and editor setup run once, before any test.
    AppLook::apply();
    EditorSetup::install();
    // The prompts object lives through the whole run, and its yes/no handler answers yes to every
    // question.
    ExpectedPrompts prompts;
    prompts.onYesNo = [](const QString &) { return true; };
    CommandDispatchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_command_dispatch.moc"

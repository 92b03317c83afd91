/*
 * Drives the Phantom window's menu bar through its named items and checks each command against the
 * shared bank state, the prompts it raises and the signals it sends to the window. Each test
 * starts from init, which resets the file state and the banks with the application folder set to a
 * temporary folder, shows bank 0 and clears the bar's selectedSlots callback. Prompts are scripted
 * through ExpectedPrompts or the transfer bench. Helpers build programs and bank files from seeds,
 * so loaded slots can be compared with program(seed).
 */
#include "support/ExpectedPrompts.h"
#include "support/FileTestState.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "support/TransferBench.h"
#include "support/WidgetTestMain.h"

#include "app/core/SharedState.h"
#include "librarian/phantom/PhantomMenuBar.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/MidiWire.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "transfer/BankTransmitWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace PhantomBanks;

namespace {

// A program whose data comes from programData with the seed and seed % 26. The tests compare equal
// seeds as equal data.
ProgramRef program(int seed)
{
    auto made = std::make_shared<Program>();
    made->SetData(FileTestState::programData(seed, seed % 26));
    return made;
}

// Fills every slot of the shown bank, slot i from seed 500 + i, so a dump finds no empty slot.
void fillShownBank()
{
    for (int i = 0; i < Slots; ++i)
        PhantomPrograms[ShownBank][i] = program(500 + i);
}

// A menu's entries as "name:text:shortcut", separators as "name:-", the
// shared bank items with their bank as "name[bank]:text:".
QStringList entriesOf(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        QString name = action->objectName();
        // Items that carry a bank number as data get it in brackets, which tells the ten bank
        // items apart.
        if (action->data().isValid())
            name += QStringLiteral("[%1]").arg(action->data().toInt());
        if (action->isSeparator())
            entries << name + QStringLiteral(":-");
        else
            entries << name + QLatin1Char(':') + action->text() + QLatin1Char(':')
                           + action->shortcut().toString(QKeySequence::PortableText);
    }
    return entries;
}

// Expected entries of a ten-bank menu: banks 0 to 4 labelled U, 5 to 9 labelled F, a separator
// before bank 5, and no shortcut. For bank 7 this gives name[7]:textF7: 700-799:.
QStringList bankEntries(const QString &name, const QString &text, const QString &separator)
{
    QStringList entries;
    for (int bank = 0; bank < 10; ++bank) {
        if (bank == 5)
            entries << separator + QStringLiteral(":-");
        const QString digit = QString::number(bank);
        entries << name + QLatin1Char('[') + digit + QStringLiteral("]:") + text + QLatin1Char(bank < 5 ? 'U' : 'F') + digit
                       + QStringLiteral(": ") + digit + QStringLiteral("00-") + digit + QStringLiteral("99:");
    }
    return entries;
}

// One bank file with bank byte 0 and slot byte i, slot i from seed + i. Loading bankFileOf(100)
// puts program(140) in slot 40.
QByteArray bankFileOf(int seed)
{
    QByteArray bytes;
    for (int i = 0; i < Slots; ++i)
        bytes += ProgramDumps::Format_Program(program(seed + i)->GetData(), 0, i);
    return bytes;
}

// The first visible transmit window among the top-level widgets, or null when none is open.
BankTransmitWindow *shownTransmitWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<BankTransmitWindow *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

}

// The Phantom window's menu bar: its menus as the user reads them, and each
// item reaching its command on the shown bank and telling the window.
class PhantomMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Triggers an item by object name, and for the bank items also by bank index. The test fails
    // when no such item exists.
    static void choose(const QString &name, int index = -1)
    {
        QAction *item = PhantomMenuBar::instance()->item(name, index);
        QVERIFY2(item, qPrintable(name));
        item->trigger();
    }

    // Bank 0 shown whole from its file, then changed in slot 5.
    QString showChangedBank()
    {
        const QString file = m_dir.filePath(QStringLiteral("shown.syx"));
        TestEnvironment::writeBytes(file, bankFileOf(100));
        // Row 0 gets its file before the switch, so the switch reads the bank from it. The store
        // that follows marks slot 5 changed.
        PreviousPhantomBank = -1;
        BankPaths[0] = file;
        ChangePhanBank(0);
        CurrentSlot = 5;
        StoreInCurrent(*program(555));
        return file;
    }

private slots:
    void init()
    {
        FileTestState::reset();
        AppGlobals::NewLine = QStringLiteral("\n");
        // Points the application folder into the temporary folder, with a slash appended, before
        // the banks are reset.
        AppGlobals::ApplicationFolder = m_dir.path() + QLatin1Char('/');
        PhantomBanks::reset();
        ChangePhanBank(0);
        // No selection callback is set unless a test sets one.
        PhantomMenuBar::instance()->selectedSlots = nullptr;
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");

        // The bar row lists the three menus by object name and title, with no shortcuts.
        QTest::newRow("bar") << QString() << QStringList{
            QStringLiteral("FileMenu:&File:"), QStringLiteral("EditMenu:&Edit:"), QStringLiteral("MIDIMenu:MIDI:")};
        QTest::newRow("File") << "FileMenu" << QStringList{
            QStringLiteral("FileLoadBankData:Load Zevivav~6 Bank Data:Ctrl+L"), QStringLiteral("FileSaveAs:Save As:Ctrl+S"),
            QStringLiteral("FileLoadFrom:Load From:"), QStringLiteral("UntitledMenu0:-"),
            QStringLiteral("FileClose:Close:Ctrl+W")};
        QTest::newRow("Load From") << "FileLoadFrom"
                                   << bankEntries(QStringLiteral("LoadFromProgramBank"), QStringLiteral("Program Bank "),
                                                  QStringLiteral("UntitledMenu1"))
                                          + QStringList{QStringLiteral("UntitledSeparator1:-"),
                                                        QStringLiteral("LoadFromGeneticsTopOffSpring:Genetics Top OffSpring:Ctrl+G")};
        QTest::newRow("Edit") << "EditMenu" << QStringList{
            QStringLiteral("EditCopyX:Copy Program:Ctrl+C"), QStringLiteral("EditPaste:Paste Program:Ctrl+V"),
            QStringLiteral("EditRename:Rename:Ctrl+N"), QStringLiteral("UntitledSeparator:-"),
            QStringLiteral("EditInsterInitialProgram:Insert Initial Program:Ctrl+I"),
            QStringLiteral("EditClearBank:Remove Bank:Ctrl+Alt+Shift+R")};
        QTest::newRow("MIDI") << "MIDIMenu"
                              << bankEntries(QStringLiteral("MIDIDumpBanktoBank"), QStringLiteral("Dump Bank to Bank "),
                                             QStringLiteral("UntitledSeparator0"));
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        PhantomMenuBar *bar = PhantomMenuBar::instance();
        // instance() returns the same bar on each call.
        QCOMPARE(PhantomMenuBar::instance(), bar);
        if (menu.isEmpty()) {
            QStringList titles;
            for (const QAction *action : bar->actions())
                titles << action->objectName() + QLatin1Char(':') + action->text() + QLatin1Char(':');
            QCOMPARE(titles, entries);
            return;
        }
        const QMenu *shown = bar->findChild<QMenu *>(menu);
        QVERIFY(shown);
        QCOMPARE(entriesOf(shown), entries);
    }

    // A bar built without its window is not carried into a fresh state.
    void freshStateBuildsANewBar()
    {
        QPointer<PhantomMenuBar> bar = PhantomMenuBar::instance();
        // A callback set on the old bar must not survive the reset.
        bar->selectedSlots = [] { return QList<int>{4}; };
        FreshState::reset();
        QVERIFY(bar.isNull());
        QVERIFY(PhantomMenuBar::instance());
        QVERIFY(!PhantomMenuBar::instance()->selectedSlots);
    }

    void dumpToF7RunsTheTransmitWindow()
    {
        TransferBench bench;
        PhantomBanks::reset();
        ChangePhanBank(0);
        fillShownBank();
        QString title;
        // Fires once events are processed while the dump runs. It waits until the type label is
        // filled, keeps the title and starts sending.
        QTimer::singleShot(0, [&title] {
            BankTransmitWindow *window = BankTransmitWindow::instance();
            QTRY_VERIFY(window->SType->text() != QStringLiteral(":"));
            title = window->SType->text();
            window->StartCom->click();
        });
        // Bank item 7 is an F bank, so the title names F7. 100 messages go out with bank byte 7
        // and slot i, and the program copy for instrument bank 7 then matches the Phantom bank.
        choose(QStringLiteral("MIDIDumpBanktoBank"), 7);

        QCOMPARE(title, QStringLiteral("Transmit Factory Program Bank F7"));
        QCOMPARE(bench.sent.size(), Slots);
        for (int i = 0; i < Slots; ++i) {
            QCOMPARE(bench.sent[i].at(4), char(7));
            QCOMPARE(bench.sent[i].at(5), char(i));
            QCOMPARE(SharedState::BankPrograms[7][i]->GetData(), PhantomPrograms[0][i]->GetData());
        }
    }

    void dumpWithAnEmptySlotSendsNothing()
    {
        TransferBench bench;
        PhantomBanks::reset();
        ChangePhanBank(0);
        fillShownBank();
        // One empty slot, index 37, is reported as S38 and stops the dump before any window opens.
        PhantomPrograms[0][37] = std::make_shared<Program>();
        bench.prompts.expectTell(QStringLiteral("S38"));
        bool opened = false;
        QObject context;
        // Tied to a local object, so the check is dropped if the test returns before it fires.
        QTimer::singleShot(0, &context, [&opened] {
            if (BankTransmitWindow *window = shownTransmitWindow()) {
                opened = true;
                window->close();
            }
        });
        choose(QStringLiteral("MIDIDumpBanktoBank"), 7);
        QVERIFY(!opened);
        QVERIFY(bench.sent.isEmpty());
    }

    void commandsTellTheWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("renames");
        QTest::addColumn<int>("closes");

        // Columns: the item, the current slot, the message expected, and how many change, rename
        // and close signals it sends.
        QTest::newRow("paste") << "EditPaste" << 0 << QString() << 1 << 0 << 0;
        QTest::newRow("rename a program") << "EditRename" << 0 << QString() << 0 << 1 << 0;
        // Slot 50 is empty, so renaming it sends nothing.
        QTest::newRow("rename an empty slot") << "EditRename" << 50 << QString() << 0 << 0 << 0;
        QTest::newRow("insert initial program") << "EditInsterInitialProgram" << 0 << QString() << 1 << 0 << 0;
        QTest::newRow("remove bank") << "EditClearBank" << 0 << QString() << 1 << 0 << 0;
        // With no offspring to paste, the user is told so and no change is signalled.
        QTest::newRow("offspring before the mutator")
            << "LoadFromGeneticsTopOffSpring" << 0 << "Nothing to paste!" << 0 << 0 << 0;
        QTest::newRow("close") << "FileClose" << 0 << QString() << 0 << 0 << 1;
    }

    void commandsTellTheWindow()
    {
        QFETCH(QString, item);
        QFETCH(int, current);
        QFETCH(QString, told);
        QFETCH(int, changes);
        QFETCH(int, renames);
        QFETCH(int, closes);
        ExpectedPrompts prompts;
        if (!told.isEmpty())
            prompts.expectTell(told);
        PhantomPrograms[0][0] = program(1);
        CurrentSlot = current;
        PhantomMenuBar::instance()->selectedSlots = [] { return QList<int>{0}; };
        // Copies first so that paste has something. With the current slot at the empty slot 50,
        // nothing is copied.
        choose(QStringLiteral("EditCopyX"));
        QCOMPARE(SharedState::CopiedProgramCount, current == 0 ? 1 : 0);
        PhantomMenuBar *bar = PhantomMenuBar::instance();
        QSignalSpy changed(bar, &PhantomMenuBar::bankContentsChanged);
        QSignalSpy renamed(bar, &PhantomMenuBar::renameRequested);
        QSignalSpy closed(bar, &PhantomMenuBar::closeRequested);

        choose(item);
        QCOMPARE(changed.size(), changes);
        QCOMPARE(renamed.size(), renames);
        QCOMPARE(closed.size(), closes);
    }

    void saveRemoveAndLoadBackThroughTheFileMenu()
    {
        ExpectedPrompts prompts;
        const QString file = m_dir.filePath(QStringLiteral("bank.syx"));
        PhantomPrograms[0][7] = program(7);
        // Answers only the file dialog whose title names the program bank, and any other dialog
        // gets no file.
        prompts.onFile = [&file](const UserInteraction::FileRequest &request) {
            return request.title.contains(QStringLiteral("Zevivav 6 Program Bank")) ? file : QString();
        };
        choose(QStringLiteral("FileSaveAs"));
        // Save As writes a whole bank even with one program, and takes the file as row 0's path.
        QCOMPARE(QFileInfo(file).size(), BankFileBytes);
        QCOMPARE(BankPaths[0], file);

        // Remove Bank empties the slots and forgets the path, while the file stays on disk.
        choose(QStringLiteral("EditClearBank"));
        QVERIFY(!PhantomPrograms[0][7]->OK());
        QVERIFY(BankPaths[0].isEmpty());

        choose(QStringLiteral("FileLoadBankData"));
        QCOMPARE(PhantomPrograms[0][7]->GetData(), program(7)->GetData());
        // Slot 8 comes back filled because saving filled the empty slots.
        QVERIFY(PhantomPrograms[0][8]->OK());
        QCOMPARE(BankPaths[0], file);
        QVERIFY(!PhantomBankChanged[0]);
    }

    void loadFromAnInstrumentBankAsksForAFile_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("file chosen") << false;
        QTest::newRow("cancelled") << true;
    }

    void loadFromAnInstrumentBankAsksForAFile()
    {
        QFETCH(bool, cancel);
        ExpectedPrompts prompts;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("from-u2.syx"));
        // The file dialog is given the path, or is cancelled.
        prompts.expectFile(cancel ? QString() : file);
        QSignalSpy changed(PhantomMenuBar::instance(), &PhantomMenuBar::bankContentsChanged);
        choose(QStringLiteral("LoadFromProgramBank"), 2);

        // The change signal is sent once either way. Only a chosen file copies instrument bank 2
        // into the slots, writes the file and sets the path.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(PhantomPrograms[0][40]->OK(), !cancel);
        if (!cancel)
            QCOMPARE(PhantomPrograms[0][40]->GetData(), SharedState::BankPrograms[2][40]->GetData());
        QCOMPARE(QFileInfo::exists(file), !cancel);
        QCOMPARE(BankPaths[0], cancel ? QString() : file);
    }
    void loadsAskBeforeReplacingAChangedBank_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("answer");

        // Both load items, each paired with the three answers to the save question.
        for (const auto &[item, index] : {std::pair{"LoadFromProgramBank", 2}, std::pair{"FileLoadBankData", -1}}) {
            QTest::addRow("%s, cancel", item) << item << index << int(UserInteraction::Cancel);
            QTest::addRow("%s, no", item) << item << index << int(UserInteraction::No);
            QTest::addRow("%s, yes", item) << item << index << int(UserInteraction::OK);
        }
    }

    void loadsAskBeforeReplacingAChangedBank()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        QFETCH(int, answer);
        ExpectedPrompts prompts;
        const QString shown = showChangedBank();
        const QByteArray stored = TestEnvironment::fileBytes(shown);
        const QString other = m_dir.filePath(QStringLiteral("other.syx"));
        TestEnvironment::writeBytes(other, bankFileOf(700));
        const bool fromInstrument = index >= 0;
        const QString copy = m_dir.filePath(QStringLiteral("copy.syx"));
        QFile::remove(copy);

        // The save question comes first, and Yes reports the save. Any answer but Cancel then
        // leads to a file dialog.
        prompts.expectAsk(QStringLiteral("Save changes in the bank shown"), UserInteraction::Answer(answer));
        if (answer == UserInteraction::OK)
            prompts.expectTell(QStringLiteral("Changes saved"));
        if (answer != UserInteraction::Cancel)
            prompts.expectFile(fromInstrument ? copy : other);
        choose(item, index);

        // The shown file holds the change in slot 5 only after Yes, and is otherwise unchanged.
        const QByteArray written = TestEnvironment::fileBytes(shown);
        QCOMPARE(written.mid(5 * 1178, 1178) == ProgramDumps::Format_Program(program(555)->GetData(), 0, 5),
                 answer == UserInteraction::OK);
        if (answer != UserInteraction::OK)
            QCOMPARE(written, stored);
        // Cancel leaves the changed bank, its mark and its path.
        if (answer == UserInteraction::Cancel) {
            QCOMPARE(PhantomPrograms[0][5]->GetData(), program(555)->GetData());
            QVERIFY(PhantomBankChanged[0]);
            QCOMPARE(BankPaths[0], shown);
            return;
        }
        // Slot 40 now holds instrument bank 2's program, or program(740) from other.syx.
        const QByteArray expected =
            fromInstrument ? SharedState::BankPrograms[2][40]->GetData() : program(740)->GetData();
        QCOMPARE(PhantomPrograms[0][40]->GetData(), expected);
        QCOMPARE(BankPaths[0], fromInstrument ? copy : other);
        QVERIFY(!PhantomBankChanged[0]);
    }

    // Cancelling the Save As that follows a copy from the instrument puts
    // back what the bank held; its file and its place in the list stay.
    void cancelledSaveAfterLoadFromKeepsTheBank()
    {
        ExpectedPrompts prompts;
        const QString shown = showChangedBank();
        // No to saving, then the Save As file dialog is cancelled.
        prompts.expectAsk(QStringLiteral("Save changes in the bank shown"), UserInteraction::No);
        prompts.expectFile(QString());
        QSignalSpy changed(PhantomMenuBar::instance(), &PhantomMenuBar::bankContentsChanged);
        choose(QStringLiteral("LoadFromProgramBank"), 3);

        // Slot 5 keeps the change, and slot 40 keeps its program(140) from the file.
        QCOMPARE(PhantomPrograms[0][5]->GetData(), program(555)->GetData());
        QCOMPARE(PhantomPrograms[0][40]->GetData(), program(140)->GetData());
        QVERIFY(PhantomBankChanged[0]);
        QCOMPARE(BankPaths[0], shown);
        QCOMPARE(TestEnvironment::fileBytes(shown), bankFileOf(100));
        // The window is still told the bank changed.
        QVERIFY(!changed.isEmpty());
    }
};

ZV_WIDGET_TEST_MAIN(PhantomMenuTest)
#include "tst_phantom_menu.moc"

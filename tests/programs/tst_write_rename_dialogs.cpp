// The write dialog and the rename dialog: what they store and what they send.
#include "app/core/SharedState.h"
#include "files/core/ProgramLocations.h"
#include "midi/core/CurrentProgram.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/EditBufferUndo.h"
#include "programs/RenameDialog.h"
#include "programs/WriteProgramDialog.h"
#include "support/MenusTestState.h"
#include "support/WidgetTestMain.h"
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {

// Runs the rename dialog and answers it: the name typed, then OK or Cancel.
void rename(const ProgramRef &program, int bank, int index, const QString &code, const QString &name, bool ok,
            int category = -1)
{
    // The answer is queued before Set_Rename is called, so it runs from the event loop once the
    // dialog is up; the lambda relies on RenameDialog::current() being set by then.
    QTimer::singleShot(0, [name, ok, category] {
        RenameDialog *dialog = RenameDialog::current();
        dialog->EText->setText(name);
        // The default category of -1 leaves the dialog's category as it was.
        if (category >= 0)
            CategoryMenuActions::apply(QStringLiteral("RN"), category, 0, 0);
        // PushButton2 answers OK and PushButton1 answers Cancel, as the ok flag picks between
        // them.
        ok ? dialog->PushButton2_Action() : dialog->PushButton1_Action();
    });
    // The checks after each call rely on it returning only once the queued answer has closed the
    // dialog.
    RenameDialog::Set_Rename(*program, bank, index, *ProgramLocations::location(code));
}

}

class WriteRenameTest : public QObject {
    Q_OBJECT

private slots:
    void writeStoresAndSendsOneProgramDump()
    {
        // Each test builds its own MenusTestState, which collects every sent message in
        // state.sent.
        MenusTestState state;
        // With bank 2 and program 37 selected, the dialog opens on that slot: the combo shows BANK
        // U2 and the selected row reads 237.
        CurrentProgram::SelectedBank = 2;
        CurrentProgram::SelectedProgram = 37;
        EditBufferUndo::History->Add_Param(5);
        WriteProgramDialog::ShowMe();
        WriteProgramDialog *dialog = WriteProgramDialog::current();
        QCOMPARE(dialog->Combo2->currentText(), QStringLiteral("BANK U2"));
        QCOMPARE(dialog->BankCombo->item(dialog->BankCombo->currentRow(), 0)->text(), QStringLiteral("237"));
        QCOMPARE(dialog->sper->text(), SharedState::EditBuffer->Name());
        // Index 0 is the first bank; calling Combo2_Change by hand refills the table with its 100
        // slots and keeps program 37 selected.
        dialog->Combo2->setCurrentIndex(0);
        dialog->Combo2_Change();
        QCOMPARE(dialog->BankCombo->rowCount(), 100);
        QCOMPARE(dialog->BankCombo->item(37, 0)->text(), QStringLiteral("037"));
        QVERIFY(dialog->BankCombo->item(37, 0)->isSelected());
        // The name has 25 characters, and only the first 20, A name longer than t, are stored.
        dialog->sper->setText(QStringLiteral("A name longer than twenty"));
        // Category 7 is chosen through the WR menu code, and the label must then match the
        // library's title for it.
        CategoryMenuActions::apply(QStringLiteral("WR"), 7, 0, 0);
        QCOMPARE(dialog->Categ->text(), libraryCategoryLabel(7));
        dialog->oks_Action();

        Program &edit = *SharedState::EditBuffer;
        QCOMPARE(edit.Name(), QStringLiteral("A name longer than t"));
        QCOMPARE(edit.Cat(), 7);
        // Exactly one dump is sent, for bank 0 slot 37, built from the edit buffer after its name
        // and category were set; it is 1178 bytes long.
        QCOMPARE(state.sent, QList<QByteArray>{ProgramDumps::Format_Program(edit, 0, 37)});
        QCOMPARE(state.sent.first().size(), 1178);
        // The same data is stored locally in the bank slot.
        QCOMPARE(SharedState::BankPrograms[0][37]->Data, edit.Data);
        // The write clears the undo history, which held the one change added above.
        QCOMPARE(EditBufferUndo::History->UndoCount(), 0);
        // Writing to bank 0 leaves the selection on bank 2, program 37.
        QCOMPARE(CurrentProgram::SelectedBank, 2);
        QCOMPARE(CurrentProgram::SelectedProgram, 37);
        // The dialog goes away after oks_Action returns, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(WriteProgramDialog::current() == nullptr);
    }

    void writeNeedsASlot()
    {
        MenusTestState state;
        WriteProgramDialog::ShowMe();
        WriteProgramDialog *dialog = WriteProgramDialog::current();
        const QByteArray before = SharedState::EditBuffer->Data;
        dialog->sper->setText(QStringLiteral("Changed"));
        // With no slot selected, OK sends nothing, leaves the edit buffer unchanged and keeps the
        // dialog open until scl_Action cancels it.
        dialog->BankCombo->clearSelection();
        dialog->oks_Action();
        QVERIFY(state.sent.isEmpty());
        QCOMPARE(SharedState::EditBuffer->Data, before);
        QVERIFY(WriteProgramDialog::current());
        dialog->scl_Action();
        QTRY_VERIFY(WriteProgramDialog::current() == nullptr);
    }

    void factoryBankOffersTheFirstUserBank()
    {
        MenusTestState state;
        // Bank 7, a factory bank by this test's name, is not offered; the dialog opens on combo
        // index 0, and cancelling sends nothing.
        CurrentProgram::SelectedBank = 7;
        WriteProgramDialog::ShowMe();
        QCOMPARE(WriteProgramDialog::current()->Combo2->currentIndex(), 0);
        WriteProgramDialog::current()->scl_Action();
        QTRY_VERIFY(WriteProgramDialog::current() == nullptr);
        QVERIFY(state.sent.isEmpty());
    }

    void renameSendsPerCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("dump"); // "edit", "program" or "none"
        QTest::newRow("ED") << "ED" << 0 << 0 << "edit";
        QTest::newRow("BN user bank") << "BN" << 3 << 42 << "program";
        QTest::newRow("BN factory bank") << "BN" << 7 << 1 << "program";
        // Bank 10 is a BN location too, yet a rename there sends nothing.
        QTest::newRow("BN mutator kids") << "BN" << 10 << 1 << "none";
        QTest::newRow("LL") << "LL" << 0 << 0 << "none";
        QTest::newRow("PH") << "PH" << 2 << 3 << "none";
        QTest::newRow("SN") << "SN" << 0 << 0 << "none";
    }

    void renameSendsPerCode()
    {
        QFETCH(QString, code);
        QFETCH(int, bank);
        QFETCH(int, index);
        QFETCH(QString, dump);
        MenusTestState state;
        // The LL, PH and SN locations each get a provider that returns this one program, so find
        // gives it for any bank and index.
        auto elsewhere = std::make_shared<Program>();
        elsewhere->Data = MenusTestState::programData(77);
        for (const char *other : {"LL", "PH", "SN"})
            ProgramLocations::install(*ProgramLocations::location(QString::fromLatin1(other)),
                                      [elsewhere](int, int) { return elsewhere; });
        const ProgramRef program = ProgramLocations::find(*ProgramLocations::location(code), bank, index);
        // Category 2 is set first, so the LL row can show that its category is left unchanged.
        program->SetCat(2);
        rename(program, bank, index, code, QStringLiteral("New Name"), true, 9);

        // The name is padded with spaces to 20 characters.
        QCOMPARE(program->Name(), QStringLiteral("New Name            "));
        // Every code except LL takes the category 9 chosen in the dialog.
        QCOMPARE(program->Cat(), code == QLatin1String("LL") ? 2 : 9);
        if (dump == QLatin1String("edit"))
            QCOMPARE(state.sent, QList<QByteArray>{ProgramDumps::Format_Program_Edit(*program)});
        else if (dump == QLatin1String("program"))
            QCOMPARE(state.sent, QList<QByteArray>{ProgramDumps::Format_Program(*program, bank, index)});
        else
            QVERIFY(state.sent.isEmpty());
    }

    void renameShowsTheTrimmedNameAndCancelKeepsIt()
    {
        MenusTestState state;
        const ProgramRef program = SharedState::BankPrograms[1][1];
        // The leading space is dropped in the edit field, so the dialog shows Bell.
        program->SetNameA(QStringLiteral(" Bell"));
        const QByteArray before = program->Data;
        QTimer::singleShot(0, [] {
            QCOMPARE(RenameDialog::current()->EText->text(), QStringLiteral("Bell"));
            QVERIFY(RenameDialog::current()->Categ->isVisibleTo(RenameDialog::current()));
            RenameDialog::current()->PushButton1_Action();
        });
        // Cancel leaves the program's bytes as they were and sends nothing.
        RenameDialog::Set_Rename(*program, 1, 1, ProgramLocations::Location::BankStore);
        QCOMPARE(program->Data, before);
        QVERIFY(state.sent.isEmpty());
        // An empty name confirmed with OK is stored as 20 spaces.
        rename(program, 1, 1, QStringLiteral("BN"), QString(), true);
        QCOMPARE(program->Name(), QString(20, QLatin1Char(' ')));
    }

private:
    // Defined after the class, once ProgramLibrary.h is included; it returns the library's title
    // for a category index.
    static QString libraryCategoryLabel(int category);
};

#include "files/core/ProgramLibrary.h"

QString WriteRenameTest::libraryCategoryLabel(int category)
{
    return ProgramLibrary::CategoryTitles[category];
}

ZV_WIDGET_TEST_MAIN(WriteRenameTest)
#include "tst_write_rename_dialogs.moc"

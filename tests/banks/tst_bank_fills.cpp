/*
 * Tests BankListSlots, which builds program lists by bank, category, arpeggio mark and generator
 * offspring, swaps two slots and offers a category menu. Each function starts from a store in
 * which byte 0 of every program is (bank * 100 + program) % 128, so a write's first byte shows
 * which slot it came from. The category is byte 106 and the arpeggio mark byte 91 of a program's
 * data. Exchange takes its two slots from Exchange_SetSource_A and _B, then Exchange_Execute
 * reports each write through a callback.
 */
#include "app/core/SharedState.h"
#include "banks/core/BankListSlots.h"
#include "banks/panels/ProgramListGrid.h"
#include "files/core/CategoryNames.h"
#include "files/core/ProgramLibrary.h"
#include "support/ExpectedPrompts.h"

#include <QTest>

namespace {

// Every slot of the store holds a program whose first byte tells it apart.
void freshStore()
{
    // The first byte repeats every 128 slots; bank 3 program 17 gives 317 % 128 = 61.
    for (int bank = 0; bank < SharedState::BankRows; ++bank) {
        for (int program = 0; program < SharedState::ProgramsPerBank; ++program) {
            auto p = std::make_shared<Program>();
            QByteArray data(1024, 0);
            data[0] = char((bank * 100 + program) % 128);
            p->SetData(data);
            SharedState::BankPrograms[bank][program] = p;
        }
    }
    // Clears the offspring so Populate_FromKids finds none, and resets the list slot state between
    // functions.
    for (auto &kid : SharedState::GeneratorOffspring)
        kid.reset();
    BankListSlots::reset();
}

Program &slot(int bank, int program)
{
    return *SharedState::BankPrograms[bank][program];
}

// One write reported by Exchange_Execute: the program's first byte and the slot it was written to.
struct Write {
    char first;
    int bank;
    int number;
};

} // namespace

class BankFillsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { freshStore(); }
    void fills();
    void categoryMenu();
    void exchange_data();
    void exchange();
};

void BankFillsTest::fills()
{
    // A bank list has 100 rows, all naming bank 3, with program numbers 0 to 99.
    auto bank = BankListSlots::Populate_Bank(3);
    QCOMPARE(bank.PR.size(), 100);
    QCOMPARE(bank.BN, QList<int>(100, 3));
    QCOMPARE(bank.PR.at(57), 57);

    slot(0, 12).Data[106] = 5;
    slot(3, 45).Data[106] = 5;
    slot(5, 7).Data[106] = 5;
    slot(10, 1).Data[106] = 5;
    slot(2, 2).Data[106] = 40;
    // Bank 10's slot also holds category 5, yet only banks 0, 3 and 5 are listed, in bank order.
    const auto five = BankListSlots::Populate_Cat(5);
    QCOMPARE(five.BN, (QList<int>{0, 3, 5}));
    QCOMPARE(five.PR, (QList<int>{12, 45, 7}));
    QVERIFY(BankListSlots::Populate_Cat(26).PR.isEmpty());
    // A byte naming no category is listed as not assigned and stays as stored.
    QVERIFY(BankListSlots::Populate_Cat(0).PR.contains(2));
    QCOMPARE(int(slot(2, 2).Data[106]), 40);

    // A nonzero byte 91 marks an arpeggio; only bank 4 slot 99 has one.
    slot(4, 99).Data[91] = 1;
    const auto arp = BankListSlots::Populate_Arp();
    QCOMPARE(arp.BN, QList<int>{4});
    QCOMPARE(arp.PR, QList<int>{99});

    BankListSlots::SlotRows kids;
    // With no offspring, the fill reports false and leaves the rows empty.
    QVERIFY(!BankListSlots::Populate_FromKids(kids));
    QVERIFY(kids.PR.isEmpty());

    // A fill leaves the grid with no selection at the top.
    ProgramListGrid grid(0);
    grid.resize(260, 399);
    // The grid is scrolled and selected at 40 before the fill, so its reset to top index 0 and no
    // row can be seen.
    grid.SetPosition(40);
    grid.ListIndex(40);
    grid.fill(five.BN, five.PR);
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.Row(), -1);
    QCOMPARE(grid.TopIndex(), 0);
    QCOMPARE(grid.PR, five.PR);
}

void BankFillsTest::exchange_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("writes");

    // Columns are bank and program of A, bank and program of B, and the number of writes. A
    // negative bank, -1 or a large negative one, is a list that names no bank, and nothing is
    // written.
    QTest::newRow("005 onto 317") << 0 << 5 << 3 << 17 << 2;
    QTest::newRow("within one bank") << 2 << 10 << 2 << 90 << 2;
    QTest::newRow("onto its own slot") << 0 << 5 << 0 << 5 << 0;
    QTest::newRow("from a list without a bank") << -1 << 5 << 3 << 17 << 0;
    QTest::newRow("onto a list without a bank") << 0 << 5 << -2147483647 << 17 << 0;
}

void BankFillsTest::exchange()
{
    QFETCH(int, a);
    QFETCH(int, p);
    QFETCH(int, b);
    QFETCH(int, q);
    QFETCH(int, writes);

    // Snapshots are taken before the exchange; a slot with no bank gets an empty array.
    const QByteArray fromA = a >= 0 ? slot(a, p).Data : QByteArray();
    const QByteArray fromB = b >= 0 ? slot(b, q).Data : QByteArray();
    // The guard is set first so that the cases with no write show whether Execute cleared it.
    BankListSlots::ExchangeEchoExpected = true;
    QList<Write> written;
    BankListSlots::Exchange_SetSource_A(a, p);
    BankListSlots::Exchange_SetSource_B(b, q);
    // The callback records each write instead of sending it; the order is B first, then A.
    const bool done = BankListSlots::Exchange_Execute([&](const Program &prg, int bank, int number) {
        written.append({prg.Data.at(0), bank, number});
    });
    QCOMPARE(written.size(), writes);
    QCOMPARE(done, writes > 0);
    if (!done) {
        // Nothing was written; a drop on the own slot lifts the guard.
        QCOMPARE(BankListSlots::ExchangeEchoExpected, a < 0 || b < 0);
        return;
    }
    QCOMPARE(written.at(0).bank, b);
    QCOMPARE(written.at(0).number, q);
    QCOMPARE(written.at(0).first, fromA.at(0));
    QCOMPARE(written.at(1).bank, a);
    QCOMPARE(written.at(1).number, p);
    QCOMPARE(written.at(1).first, fromB.at(0));
    QCOMPARE(slot(b, q).Data, fromA);
    QCOMPARE(slot(a, p).Data, fromB);
    // After a swap the guard stays set and both sources are cleared to -1.
    QVERIFY(BankListSlots::ExchangeEchoExpected);
    QCOMPARE(BankListSlots::ExchangeBankA, -1);
    QCOMPARE(BankListSlots::ExchangeProgramB, -1);
}

void BankFillsTest::categoryMenu()
{
    CategoryNames::storeDefaults();
    slot(2, 40).Data[106] = 24;
    slot(7, 3).Data[106] = 24;
    ExpectedPrompts prompts;
    QStringList offered;
    // The handler records the offered rows and picks category 24 without waiting for a user.
    prompts.onMenu = [&offered](const UserInteraction::MenuRequest &request) {
        offered = request.rows;
        return 24;
    };
    QStringList names;
    for (int i = 0; i < CategoryNames::ListedCount; ++i)
        names << ProgramLibrary::CategoryTitles[i];
    BankListSlots::SlotRows rows;
    QVERIFY(BankListSlots::Populate_Cat_Menu(names, QPoint(10, 10), rows));
    QCOMPARE(offered, names);
    // Slots 2/40 and 7/3 hold category 24 and are listed in bank order.
    QCOMPARE(rows.BN, (QList<int>{2, 7}));
    QCOMPARE(rows.PR, (QList<int>{40, 3}));

    // A dismissed menu leaves the rows as they were.
    prompts.onMenu = {};
    // An expected menu with an empty answer is a dismissal; the fill then returns false.
    prompts.expectMenu(QString());
    QVERIFY(!BankListSlots::Populate_Cat_Menu(names, QPoint(10, 10), rows));
    QCOMPARE(rows.PR, (QList<int>{40, 3}));
}

QTEST_MAIN(BankFillsTest)
#include "tst_bank_fills.moc"

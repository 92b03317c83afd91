/*
 * GUI-less tests of the BankPanes functions, which turn window sizes into panel, scroller and grid
 * sizes and give captions and headings for the bank lists. They need no widgets: each call takes
 * plain numbers and returns a struct or a string. CoreHooks is installed once before any function
 * runs.
 */
#include "app/core/SharedState.h"
#include "banks/core/BankPanes.h"
#include "core/CoreHooks.h"
#include "files/core/CategoryNames.h"
#include "files/core/ProgramLibrary.h"

#include <QTest>

class BankPanesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CoreHooks::install(); }

    void fit_data();
    void fit();
    void gridHeightsStopAtZero();
    void captions();
    void texts();
};

void BankPanesTest::fit_data()
{
    // The panel starts at 33,100. Its width is the window's minus 66 and its height the window's
    // minus 100: 1024 x 746 gives 958 x 646. The scroller is 479 narrower than the panel and is
    // shown only from 20 wide. The pane's height is the panel's minus the holder's top minus 2:
    // 646 - 26 - 2 = 618.
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("holderTop");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<bool>("scrollerShown");
    QTest::addColumn<int>("scrollerWidth");
    QTest::addColumn<int>("paneHeight");
    QTest::addRow("1024x746 after a button") << QSize(1024, 746) << 26 << QRect(33, 100, 958, 646) << true << 479 << 618;
    QTest::addRow("1024x746 as created") << QSize(1024, 746) << 25 << QRect(33, 100, 958, 646) << true << 479 << 619;
    QTest::addRow("1074 wide") << QSize(1074, 746) << 26 << QRect(33, 100, 1008, 646) << true << 529 << 618;
    QTest::addRow("565 wide: smallest scroller") << QSize(565, 746) << 26 << QRect(33, 100, 499, 646) << true << 20 << 618;
    QTest::addRow("564 wide: no scroller") << QSize(564, 746) << 26 << QRect(33, 100, 498, 646) << false << 19 << 618;
    // A 128-high window gives a 28-high panel, and 28 - 26 - 2 = 0 leaves no pane.
    QTest::addRow("128 high: no pane") << QSize(1024, 128) << 26 << QRect(33, 100, 958, 28) << true << 479 << 0;
    QTest::addRow("64 high: nothing") << QSize(380, 64) << 26 << QRect(33, 100, 314, 0) << false << -165 << 0;
}

void BankPanesTest::fit()
{
    QFETCH(QSize, window);
    QFETCH(int, holderTop);
    const BankPanes::PanelFit f = BankPanes::fit(window.width(), window.height(), 33, 100, holderTop);
    QTEST(f.panel, "panel");
    QTEST(f.scrollerShown, "scrollerShown");
    // The width is checked only when the scroller is shown; a hidden scroller's width is negative
    // at 380 wide (314 - 479 = -165).
    if (f.scrollerShown)
        QTEST(f.scrollerWidth, "scrollerWidth");
    QTEST(f.paneHeight, "paneHeight");
}

void BankPanesTest::gridHeightsStopAtZero()
{
    // A bank grid is 24 less than the pane (416 gives 392) and a browser grid 34 less (534 gives
    // 500), both never below 0. A bank's pane left is -240 per bank, so bank 9 gives -2160.
    QCOMPARE(BankPanes::bankGridHeight(416), 392);
    QCOMPARE(BankPanes::bankGridHeight(24), 0);
    QCOMPARE(BankPanes::bankGridHeight(3), 0);
    QCOMPARE(BankPanes::browserGridHeight(534), 500);
    QCOMPARE(BankPanes::browserGridHeight(10), 0);
    QCOMPARE(BankPanes::paneLeftForBank(0), 0);
    QCOMPARE(BankPanes::paneLeftForBank(4), -960);
    QCOMPARE(BankPanes::paneLeftForBank(9), -2160);
}

void BankPanesTest::captions()
{
    CategoryNames::storeDefaults();
    // Every slot gets an empty program of Program::Size bytes, so only slot 3/7 carries a name, a
    // category or an arpeggio mark.
    for (int bank = 0; bank < 10; ++bank) {
        for (int program = 0; program < 100; ++program) {
            auto p = std::make_shared<Program>();
            p->SetData(QByteArray(Program::Size, 0));
            SharedState::BankPrograms[bank][program] = p;
        }
    }
    Program &p = *SharedState::BankPrograms[3][7];
    p.SetNameA(QStringLiteral("Glass Choir"));
    p.Data[106] = 3;
    using BankPanes::ArpMark;
    // Column 0 is the three-digit number bank * 100 + program, so 3/7 gives "307".
    QCOMPARE(BankPanes::slotCaption(0, 0, 0, ArpMark::Spaced), QStringLiteral("000"));
    QCOMPARE(BankPanes::slotCaption(9, 99, 0, ArpMark::Spaced), QStringLiteral("999"));
    QCOMPARE(BankPanes::slotCaption(3, 7, 0, ArpMark::Spaced), QStringLiteral("307"));
    QCOMPARE(BankPanes::slotCaption(3, 7, 1, ArpMark::Spaced), p.Name());
    QVERIFY(p.Name().startsWith(QStringLiteral("Glass Choir")));
    // Column 2 is the category title chosen by byte 106, here 3.
    QCOMPARE(BankPanes::slotCaption(3, 7, 2, ArpMark::Spaced), ProgramLibrary::CategoryTitles[3]);
    QCOMPARE(BankPanes::slotCaption(3, 7, 4, ArpMark::Spaced), QString());
    // Column 4 shows the arpeggio mark once byte 91 is set; Spaced puts a space before "(A)" and
    // Plain does not.
    p.Data[91] = 1;
    QCOMPARE(BankPanes::slotCaption(3, 7, 4, ArpMark::Spaced), QStringLiteral(" (A)"));
    QCOMPARE(BankPanes::slotCaption(3, 7, 4, ArpMark::Plain), QStringLiteral("(A)"));
    QCOMPARE(BankPanes::slotCaption(3, 7, 3, ArpMark::Spaced), QString());
    QCOMPARE(BankPanes::slotCaption(3, 7, 5, ArpMark::Spaced), QString());
    // Rows of an empty list name no slot.
    QCOMPARE(BankPanes::slotCaption(-1, -1, 0, ArpMark::Plain), QString());
}

void BankPanesTest::texts()
{
    // Banks 0 to 4 are headed USER and 5 to 9 FACTORY; the button captions use U or F the same
    // way.
    QCOMPARE(BankPanes::bankHeading(0), QStringLiteral("USER 0"));
    QCOMPARE(BankPanes::bankHeading(4), QStringLiteral("USER 4"));
    QCOMPARE(BankPanes::bankHeading(5), QStringLiteral("FACTORY 5"));
    QCOMPARE(BankPanes::bankHeading(9), QStringLiteral("FACTORY 9"));
    QCOMPARE(BankPanes::bankButtonCaption(4), QStringLiteral("U - 4"));
    QCOMPARE(BankPanes::bankButtonCaption(7), QStringLiteral("F - 7"));
    // A status line is the prefix, the name, three spaces and the count in brackets.
    QCOMPARE(BankPanes::listStatus(QStringLiteral("Bank: "), QStringLiteral("F - 7"), 100),
             QStringLiteral("Bank: F - 7   (100)"));
    QCOMPARE(BankPanes::listStatus(QStringLiteral("Caregory: "), QStringLiteral("Bass"), 0),
             QStringLiteral("Caregory: Bass   (0)"));
}

QTEST_GUILESS_MAIN(BankPanesTest)
#include "tst_bank_panes.moc"

/*
 * Tests the non-widget models behind the sound tools, without a GUI. ProgramPickers gives the
 * button captions and list contents, MorpherModel the labels and morph steps, and
 * SoundMutatorModel the list numbers, generation, audition and kept copies. init gives each test a
 * new MidiTestBench, a fresh undo history, an empty morph step store and cleared
 * GeneratorOffspring, so checks on empty state hold, such as a null Morphers[0] or
 * GeneratorOffspring[0]. Each test calls the models directly and compares what the bench recorded
 * with ProgramDumps::Format_Program_Edit of the expected program.
 */
#include "app/core/SharedState.h"
#include "generator/core/MorphStepStore.h"
#include "generator/core/SoundGenerator.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "soundtools/core/MorpherModel.h"
#include "soundtools/core/ProgramPickers.h"
#include "soundtools/core/SoundMutatorModel.h"
#include "support/MidiTestBench.h"

#include <QtTest>

#include <memory>

using namespace SharedState;

class TestSoundToolsCore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<MidiTestBench>();
        EditBufferUndo::History = std::make_unique<UndoHistory>();
        MorphStepStore::reset();
        GeneratorOffspring = {};
    }
    void cleanup() { m_bench.reset(); }

    void buttonCaptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        // Indexes 0 to 4 are U banks and 5 to 9 F banks, each shown with its index; 10, 11 and 12
        // are the special lists.
        QTest::newRow("0") << 0 << "U - 0";
        QTest::newRow("4") << 4 << "U - 4";
        QTest::newRow("5") << 5 << "F - 5";
        QTest::newRow("9") << 9 << "F - 9";
        QTest::newRow("10") << 10 << "Arps";
        QTest::newRow("11") << 11 << "By Category";
        QTest::newRow("12") << 12 << "From Kids";
    }
    void buttonCaptions()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QCOMPARE(ProgramPickers::buttonCaption(index), caption);
    }

    void fillsAndCellTexts()
    {
        BankListSlots::SlotRows rows;
        // Filling bank 7 lists rows 0 to 99 of that bank; column 0 joins the bank with the
        // two-digit row (705), column 1 is the name, and column 3 is empty.
        QVERIFY(ProgramPickers::fill(7, rows));
        QCOMPARE(rows.BN.size(), 100);
        QCOMPARE(rows.BN.first(), 7);
        QCOMPARE(rows.PR.last(), 99);
        QCOMPARE(ProgramPickers::cellText(7, 5, 0), QStringLiteral("705"));
        QCOMPARE(ProgramPickers::cellText(7, 5, 1), BankPrograms[7][5]->Name());
        QCOMPARE(ProgramPickers::cellText(7, 5, 3), QString());

        // "From Kids" before a generation and a dismissed category leave the list.
        BankListSlots::SlotRows kept = rows;
        QVERIFY(!ProgramPickers::fill(ProgramPickers::KidsButton, rows));
        QVERIFY(!ProgramPickers::fill(ProgramPickers::CategoryButton, rows, -1));
        // Both refused fills return false, and the copy taken beforehand shows BN and PR
        // unchanged.
        QCOMPARE(rows.BN, kept.BN);
        QCOMPARE(rows.PR, kept.PR);

        // Once every kid slot holds a program, the kids list fills, and its numbers run from 1000
        // to 1099.
        for (auto &kid : GeneratorOffspring) {
            kid = std::make_shared<Program>();
            kid->Data = MidiTestBench::programData(77);
        }
        QVERIFY(ProgramPickers::fill(ProgramPickers::KidsButton, rows));
        QCOMPARE(ProgramPickers::cellText(rows.BN.first(), rows.PR.first(), 0), QStringLiteral("1000"));
        QCOMPARE(ProgramPickers::cellText(rows.BN.last(), rows.PR.last(), 0), QStringLiteral("1099"));
    }

    void labelShowsNumberAndTrimmedName()
    {
        Program &program = *BankPrograms[4][50];
        const QByteArray name = "  Warm Pad          ";
        // The 20 bytes from offset 107 get a name padded on both sides; the label shows it trimmed
        // after "450" and two spaces.
        program.Data.replace(107, 20, name);
        QCOMPARE(MorpherModel::label(4, 50), QStringLiteral("450  Warm Pad"));
    }

    // Each new value sends one edit-buffer dump of that step; the same value
    // sends nothing; one undo snapshot covers the whole gesture.
    void morphStepsSendOnceEach()
    {
        SoundGenerator engine;
        MorpherModel core(engine);
        // SlidTag is -1 after setPrograms, so value 0 already counts as a change.
        QVERIFY(core.setPrograms(4, 50, 4, 93));
        QCOMPARE(core.SlidTag, -1);
        const int undoBefore = EditBufferUndo::History->UndoCount();
        for (int value : {0, 1, 1, 2, 41, 100}) {
            const qsizetype before = m_bench->sent.size();
            // The expectation is taken from SlidTag before the call, so qSv_Change must store each
            // accepted value. The sequence sends for 0, 1, 2, 41 and 100 and skips the repeated 1:
            // five dumps in all.
            const bool expected = value != core.SlidTag;
            QCOMPARE(core.qSv_Change(value), expected);
            QCOMPARE(m_bench->sent.size(), before + (expected ? 1 : 0));
            if (expected) {
                QCOMPARE(m_bench->sent.last().size(), 1176);
                QCOMPARE(m_bench->sent.last(), ProgramDumps::Format_Program_Edit(*MorphStepStore::Morphers[value]));
                QCOMPARE(EditBuffer->Data, MorphStepStore::Morphers[value]->Data);
            }
        }
        // Five sends add only one undo step, and NoEcho is cleared afterwards.
        QCOMPARE(EditBufferUndo::History->UndoCount(), undoBefore + 1);
        QVERIFY(!AppGlobals::NoEcho);
    }

    void excludedRowsAndSequencerStayA()
    {
        SoundGenerator engine;
        // Parameter 3 is excluded before the model is built.
        engine.set_ParFilter(3, true);
        MorpherModel core(engine);
        QVERIFY(core.setPrograms(1, 2, 3, 4));
        const QByteArray a = BankPrograms[1][2]->Data;
        const QByteArray step = MorphStepStore::Morphers[100]->Data;
        const int excludedByte = engine.GenPar_Inx.at(3);
        // In step 100 the excluded byte at GenPar_Inx[3] still holds program A's value, as does
        // every byte from offset 128 on.
        QCOMPARE(step.at(excludedByte), a.at(excludedByte));
        QCOMPARE(step.mid(128), a.mid(128));
    }

    void emptySlotChangesNothing()
    {
        SoundGenerator engine;
        MorpherModel core(engine);
        // An emptied slot makes setPrograms fail, and bank 11 is refused as well.
        BankPrograms[2][2].reset();
        QVERIFY(!core.setPrograms(2, 2, 3, 3));
        QVERIFY(!core.setPrograms(0, 0, 11, 0));
        // After the refusals SlidTag is 0, not the -1 that a successful setPrograms gives, and no
        // step 0 exists.
        QCOMPARE(core.SlidTag, 0);
        QVERIFY(!MorphStepStore::Morphers[0]);
    }

    void listNumbers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("kid");
        QTest::addColumn<QString>("top");
        // Kid numbers pad to two digits and top numbers to three; longer numbers are shown whole,
        // as 100 and 1000 show.
        QTest::newRow("first") << 0 << "01" << "001";
        QTest::newRow("99") << 98 << "99" << "099";
        QTest::newRow("100") << 99 << "100" << "100";
        QTest::newRow("1000") << 999 << "1000" << "1000";
    }
    void listNumbers()
    {
        QFETCH(int, row);
        QFETCH(QString, kid);
        QFETCH(QString, top);
        QCOMPARE(SoundMutatorModel::kidNumber(row), kid);
        QCOMPARE(SoundMutatorModel::topNumber(row), top);
    }

    // Without both parents the user is told and the kids stay; with both
    // 100 kids are made and nothing is sent.
    void generateNeedsBothParents()
    {
        SoundGenerator engine;
        m_bench->prompts.expectTell(QStringLiteral("Please select Parent 1 and 2!"));
        // The first call returns false after telling the user, and no kid is made; the second,
        // with true in its sixth argument, fills every kid with a program that passes OK() and
        // sends nothing.
        QVERIFY(!SoundMutatorModel::Generate(engine, 0, true, 0, 1, false, 0, 0));
        QVERIFY(!GeneratorOffspring[0]);
        QVERIFY(SoundMutatorModel::Generate(engine, 1, true, 0, 1, true, 2, 3));
        for (const ProgramRef &kid : GeneratorOffspring)
            QVERIFY(kid && kid->OK());
        QVERIFY(m_bench->sent.isEmpty());
    }

    void auditionSendsOnlyWithAutoAudition()
    {
        // With Auto Audition off nothing is sent; a 100-byte program is refused even with it on; a
        // valid program sends one dump and is loaded into the edit buffer.
        QVERIFY(!SoundMutatorModel::audition(BankPrograms[0][3].get(), false));
        QVERIFY(m_bench->sent.isEmpty());
        Program broken;
        broken.Data = QByteArray(100, 0);
        QVERIFY(!SoundMutatorModel::audition(&broken, true));
        QVERIFY(SoundMutatorModel::audition(BankPrograms[0][3].get(), true));
        QCOMPARE(m_bench->sent.size(), 1);
        QCOMPARE(m_bench->sent.last(), ProgramDumps::Format_Program_Edit(*BankPrograms[0][3]));
        QCOMPARE(EditBuffer->Data, BankPrograms[0][3]->Data);
        QVERIFY(!AppGlobals::NoEcho);
    }

    void topOffspringKeepsCopies()
    {
        SoundMutatorModel::clearTop();
        // The same program added twice gives two separate copies, each different from the bank
        // entry, and an empty Program is refused.
        QVERIFY(SoundMutatorModel::AddToTopOf(*BankPrograms[1][1]));
        QVERIFY(SoundMutatorModel::AddToTopOf(*BankPrograms[1][1]));
        Program broken;
        QVERIFY(!SoundMutatorModel::AddToTopOf(broken));
        QCOMPARE(KeptOffspringCount, 2);
        QVERIFY(KeptOffspring[0] != BankPrograms[1][1]);
        QVERIFY(KeptOffspring[0] != KeptOffspring[1]);
        QCOMPARE(KeptOffspring[1]->Data, BankPrograms[1][1]->Data);
        // A reference taken before clearTop keeps its data after the clear and a later add,
        // because the kept list drops only its own references.
        const ProgramRef taken = KeptOffspring[0];
        SoundMutatorModel::clearTop();
        QCOMPARE(KeptOffspringCount, 0);
        QVERIFY(SoundMutatorModel::AddToTopOf(*BankPrograms[2][2]));
        QCOMPARE(taken->Data, BankPrograms[1][1]->Data);
    }

private:
    std::unique_ptr<MidiTestBench> m_bench;
};

QTEST_GUILESS_MAIN(TestSoundToolsCore)
#include "tst_soundtools_core.moc"

/*
 * Tests the edit buffer's group clipboards: Copy_Group keeps a group's bytes and Paste_Group
 * writes them back into a buffer that has changed since. Each test fills the buffer with one
 * shifted pattern, copies, refills it with a second pattern that differs at every byte, pastes,
 * and then compares each byte with the two snapshots to see which one it came from. init resets
 * EditorState before each case, so every clipboard starts empty and EditorState::sent() holds only
 * that case's outgoing messages.
 */
#include "support/EditorState.h"

#include "app/core/SharedState.h"
#include "editor/core/GroupClipboards.h"
#include "model/ProgramEvents.h"

#include <QSignalSpy>
#include <QTest>

using SharedState::EditBuffer;

class GroupClipboardsTest : public QObject {
    Q_OBJECT

private:
    // Writes (base + byte) % 128 into bytes 0-127. Two bases that differ by less than 128 give a
    // different value at every byte: fill(10) and fill(70) put 10 and 70 in byte 0, and 70 and 2
    // in byte 60.
    static void fill(int base)
    {
        for (int byte = 0; byte < 128; ++byte)
            EditBuffer->setByte(byte, (base + byte) % 128);
    }

private slots:
    void init() { EditorState::reset(); }

    void pasteBeforeCopyDoesNothing_data()
    {
        QTest::addColumn<int>("group");
        // init has just reset the clipboards, so none of these groups has been copied yet.
        for (int group : {1, 5, 6, 13, 16, 17, 18, 19})
            QTest::addRow("group %d", group) << group;
    }
    void pasteBeforeCopyDoesNothing()
    {
        QFETCH(int, group);
        fill(3);
        const QByteArray before = EditBuffer->Data;
        QSignalSpy shown(&ProgramEvents::instance(), &ProgramEvents::programShown);
        // Pasting with nothing copied must leave the data unchanged, trigger no programShown and
        // send nothing.
        EditBuffer->Paste_Group(group, true, true);
        QCOMPARE(EditBuffer->Data, before);
        QCOMPARE(shown.count(), 0);
        QVERIFY(EditorState::sent().isEmpty());
    }

    void copyLoadPasteCarriesTheGroup_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("bytes");
        // The bytes each group owns; only these may take the copied values.
        QTest::addRow("OSCILLATOR 1") << 1 << QList<int> {0, 3, 5, 11, 18};
        QTest::addRow("DISTORT") << 5 << QList<int> {58};
        QTest::addRow("UNISON") << 16 << QList<int> {84, 85};
        QTest::addRow("ARPEGGIATOR") << 19 << QList<int> {89, 90, 91};
    }
    void copyLoadPasteCarriesTheGroup()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, bytes);
        fill(10);
        const QByteArray first = EditBuffer->Data;
        EditBuffer->Copy_Group(group);
        fill(70);
        const QByteArray second = EditBuffer->Data;
        QSignalSpy shown(&ProgramEvents::instance(), &ProgramEvents::programShown);
        EditBuffer->Paste_Group(group, true, true);
        for (int byte = 0; byte < Program::Size; ++byte)
            QCOMPARE(EditBuffer->Data[byte], bytes.contains(byte) ? first[byte] : second[byte]);
        // A paste with both flags true redraws once and sends exactly one 1176-byte message with
        // 0x03 at index 3.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(EditorState::sent().size(), 1);
        QCOMPARE(EditorState::sent().first().size(), 1176);
        QCOMPARE(EditorState::sent().first().at(3), char(0x03));
    }

    void effectsPasteByRole_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addRow("A to B") << 6 << 13;
        QTest::addRow("B to A") << 13 << 6;
    }
    void effectsPasteByRole()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        fill(20);
        const QByteArray source = EditBuffer->Data;
        EditBuffer->Copy_Group(from);
        fill(90);
        const QByteArray target = EditBuffer->Data;
        EditBuffer->Paste_Group(to, false, false);
        // Each byte of the target group takes the source's value at its counterpart byte. A byte
        // whose counterpart is negative keeps the second fill.
        for (int byte : GroupClipboards::groupBytes(to)) {
            const int partner = GroupClipboards::effectCounterpart(byte);
            QCOMPARE(EditBuffer->Data[byte], partner < 0 ? target[byte] : source[partner]);
        }
        // Effect A's on/off has no partner in B: it keeps its value.
        QCOMPARE(EditBuffer->Data[46], target[46]);
        // Bytes outside the target group keep the second fill.
        for (int byte = 0; byte < Program::Size; ++byte)
            if (!GroupClipboards::groupBytes(to).contains(byte))
                QCOMPARE(EditBuffer->Data[byte], target[byte]);
    }

    void clockHasNoClipboardAndSequencerCopiesNothing()
    {
        fill(5);
        EditBuffer->Copy_Group(17);
        EditBuffer->Copy_Group(18);
        fill(50);
        const QByteArray before = EditBuffer->Data;
        // Both groups were copied, yet neither paste changes any byte or sends anything.
        EditBuffer->Paste_Group(17, true, true);
        EditBuffer->Paste_Group(18, true, true);
        QCOMPARE(EditBuffer->Data, before);
        QVERIFY(EditorState::sent().isEmpty());
    }
};

QTEST_GUILESS_MAIN(GroupClipboardsTest)
#include "tst_group_clipboards.moc"

/*
 * Checks the built-in program data held in the text resources: a default set of 500 programs
 * between an opening and a closing tag, and a single init program. Each default program is cut out
 * of the set by offset. Its voice bytes are checked against the parameter table's Min/Max, and its
 * category, name characters and unused bytes are checked too. A second data-driven pass walks six
 * sequencer tracks of 64 steps each, checking the length flags, the note placement and the ties.
 * The parameter table must be loaded in initTestCase before any ParV lookup.
 */
#include "app/core/TextResources.h"
#include "model/ParameterTable.h"
#include "model/Program.h"

#include <QSet>
#include <QTest>

namespace {

const QByteArray OpeningTag = QByteArrayLiteral("Rodor12 Data>");
const QByteArray ClosingTag = QByteArrayLiteral("<Rodor12 Data");
constexpr int ProgramCount = 500;
// Both tags are 13 bytes, so 512026 leaves 512000 bytes for the programs, or 1024 per program;
// defaultSetIsFramedExactly checks that this sum agrees with Program::Size.
constexpr int SetSize = 512026;

QByteArray defaultProgram(int index)
{
    // Skips the opening tag, then takes one Program::Size slice; for example, index 2 starts at 13
    // + 2 * Program::Size. A slice past the end comes back short, and the size checks then catch
    // it.
    return TextResources::vi6d_user().mid(OpeningTag.size() + index * Program::Size, Program::Size);
}

int byteOf(const QByteArray &program, int index)
{
    // Reads through unsigned char so that bytes 128 to 255 compare as positive values rather than
    // as negative chars.
    return static_cast<unsigned char>(program[index]);
}

// Each track has 128 bytes from byte 128: 64 note bytes, then 64 velocity bytes. For example,
// track 1 step 3 has its note at byte 259 and its velocity at byte 323.
int noteByte(int track, int step) { return 128 + 128 * track + step; }
int velocityByte(int track, int step) { return 192 + 128 * track + step; }

}

class BuiltinProgramsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before any slot, because everyProgramIsValid reads ranges through ParV.
    void initTestCase() { ParameterTable::Load_Parameters(); }

    void defaultSetIsFramedExactly()
    {
        const QByteArray set = TextResources::vi6d_user();
        QCOMPARE(set.size(), SetSize);
        QVERIFY(set.startsWith(OpeningTag));
        QVERIFY(set.endsWith(ClosingTag));
        QCOMPARE(OpeningTag.size() + ProgramCount * Program::Size + ClosingTag.size(), SetSize);
    }

    void initProgramIsOneWholeProgram()
    {
        const QByteArray init = TextResources::BasicProgram();
        QCOMPARE(init.size(), Program::Size);
        Program program;
        QVERIFY(program.SetData(init));
        QCOMPARE(program.Name(), QStringLiteral("Basic Program       "));
        QCOMPARE(program.Cat(), 0);
    }

    void accessorsHoldWhatTheyRead()
    {
        // Equal data pointers across two calls show that each accessor returns the same held
        // buffer instead of building a new one per call.
        QCOMPARE(TextResources::BasicProgram().constData(), TextResources::BasicProgram().constData());
        QCOMPARE(TextResources::vi6d_user().constData(), TextResources::vi6d_user().constData());
    }

    void everyProgramIsValid_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::newRow("init program") << TextResources::BasicProgram();
        for (int index = 0; index < ProgramCount; ++index)
            QTest::addRow("bank %d program %d", index / 100, index % 100) << defaultProgram(index);
    }

    void everyProgramIsValid()
    {
        QFETCH(QByteArray, program);
        QCOMPARE(program.size(), Program::Size);

        // Only the voice bytes below the category byte have table ranges to check; the message
        // names the byte and its caption.
        for (int byte = 0; byte < Program::CategoryByte; ++byte) {
            const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
            const int value = byteOf(program, byte);
            if (value < entry.Min || value > entry.Max)
                QFAIL(qPrintable(QStringLiteral("byte %1 (%2) is %3, outside %4-%5")
                                     .arg(byte).arg(entry.Caption).arg(value).arg(entry.Min).arg(entry.Max)));
        }
        QVERIFY(byteOf(program, Program::CategoryByte) < Program::CategoryCount);
        for (int k = 0; k < Program::NameLength; ++k) {
            const int character = byteOf(program, Program::NameByte + k);
            QVERIFY2(character >= 32 && character <= 126, "name characters are printable");
        }
        QVERIFY2(program[Program::NameByte] != ' ', "names start with a letter");
        // Byte 127 sits just after the 20 name bytes, and from byte 896 on lies past the last
        // sequencer velocity byte (192 + 640 + 63 = 895); all of these must hold zero.
        QCOMPARE(byteOf(program, 127), 0);
        for (int byte = 896; byte < Program::Size; ++byte)
            QCOMPARE(byteOf(program, byte), 0);
    }

    // Reuses the same rows, the init program plus all 500 defaults.
    void everySequenceIsLaidOutWell_data() { everyProgramIsValid_data(); }

    void everySequenceIsLaidOutWell()
    {
        QFETCH(QByteArray, program);
        // Track 0's inside flags mark the steps 0 to length - 1, nothing after.
        int length = 0;
        // Counts leading steps whose track-0 velocity byte has the high bit set, stopping at the
        // first clear bit or at step 64.
        while (length < 64 && (byteOf(program, velocityByte(0, length)) & 0x80))
            ++length;
        QVERIFY(length > 0);
        for (int step = length; step < 64; ++step)
            QCOMPARE(byteOf(program, velocityByte(0, step)) & 0x80, 0);

        bool anyNote = false;
        for (int track = 0; track < 6; ++track) {
            for (int step = 0; step < 64; ++step) {
                // The low seven bits are the velocity, and 0 means a silent step. Only track 0
                // carries the length flag, so tracks 1 to 5 must keep bit 7 clear.
                const int velocity = byteOf(program, velocityByte(track, step)) & 0x7F;
                if (track > 0)
                    QCOMPARE(byteOf(program, velocityByte(track, step)) & 0x80, 0);
                if (velocity == 0)
                    continue;
                QVERIFY2(step < length, "notes lie inside the sequence");
                anyNote = true;
                const int note = byteOf(program, noteByte(track, step));
                // A note byte with bit 7 set is a tie. Its pitch must equal the previous step's,
                // and that step must itself sound.
                if (note & 0x80) {
                    // A tie continues the note sounding at the step before.
                    QVERIFY(step > 0);
                    QVERIFY(byteOf(program, velocityByte(track, step - 1)) & 0x7F);
                    QCOMPARE(note & 0x7F, byteOf(program, noteByte(track, step - 1)) & 0x7F);
                }
            }
        }
        QVERIFY(anyNote);
    }

    void defaultProgramsAreVaried()
    {
        QSet<QByteArray> names;
        QSet<QByteArray> voices;
        QSet<int> categories;
        for (int index = 0; index < ProgramCount; ++index) {
            const QByteArray program = defaultProgram(index);
            names.insert(program.mid(Program::NameByte, Program::NameLength));
            voices.insert(program.left(Program::CategoryByte));
            categories.insert(byteOf(program, Program::CategoryByte));
        }
        QCOMPARE(names.size(), ProgramCount);
        QCOMPARE(voices.size(), ProgramCount);
        // Together with the bound checked in everyProgramIsValid, this means each category from 1
        // to CategoryCount - 1 is used by at least one default program.
        QCOMPARE(categories.size(), Program::CategoryCount - 1); // all but "- Not Assigned -"
        QVERIFY(!categories.contains(0));
    }
};

QTEST_GUILESS_MAIN(BuiltinProgramsTest)
#include "tst_builtin_programs.moc"

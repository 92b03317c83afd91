/*
 * Tests the readers and writers of the settings files: the main settings file, the MIDI file, the
 * preference file and the files in the preferences folder. Each test gets a fresh temporary home
 * with the application folder global pointing at it, and the globals the files fill are set back
 * to their start values, so reads compare against known defaults. Reads and writes go through the
 * mode strings R and W. The round-trip tests write a file, read it into the globals, change some
 * values and write again to compare lines. Damaged files are checked to be moved aside as .bak,
 * reported once and replaced on the next write.
 */
#include "app/core/AppFolders.h"
#include "app/core/EditorPreferences.h"
#include "app/core/PreferenceFiles.h"
#include "app/core/SettingsText.h"
#include "app/core/SharedState.h"
#include "files/core/CategoryNames.h"
#include "files/core/FileLimits.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/WholeFile.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "model/AppGlobals.h"
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Splits the whole file on newlines and drops the empty piece after a final newline, so a file
// ending in a newline gives exactly its lines; a file that cannot be opened gives an empty list.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Every line gets a newline, the last one included.
void writeFile(const QString &path, const QStringList &lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
}

// The start-up values the open handler sets before the files are read.
void resetToStartupValues()
{
    Midi::InstrumentInPort = Midi::InstrumentOutPort = Midi::KeyboardInPort = 0;
    Midi::InstrumentInName.clear();
    Midi::KeyboardInName.clear();
    Midi::InstrumentOutName.clear();
    Midi::ClockThru = Midi::RealTimeUpdate = Midi::VirtualInputSysex = false;
    AppGlobals::SysexSentWhole = false;
    AppGlobals::SettingsLines.clear();
    KeyboardPlaying::MidiChannel = 0;
    KeyboardPlaying::NoteVelocity = 100;
    ProgramLibrary::CategoryTitles.fill(QString());
    EditorPreferences::Pref_Control.fill(0);
    // The wheel step starts at 1, which the missing-file and damaged-file tests expect to survive
    // a read.
    EditorPreferences::Pref_Control[0] = 1;
    EditorPreferences::PrefColor.fill(QString());
}

// A full main settings file: reserved texts, ports 1-3, names "Cat k",
// channel 5, velocity 90, reserved number 77.
QStringList fullMainFile()
{
    // The layout is 0-1 reserved texts, 2-4 ports, 5-28 the 24 category names, 29 channel, 30-31
    // empty, 32 velocity, 33 the reserved number, empty lines up to 47 and a reserved text at 48,
    // making 49 lines.
    QStringList lines { QStringLiteral("reserved zero"), QStringLiteral("reserved one"), QStringLiteral("1"),
                        QStringLiteral("2"), QStringLiteral("3") };
    for (int k = 0; k < 24; ++k)
        lines << QStringLiteral("Cat %1").arg(k);
    lines << QStringLiteral("5") << QString() << QString() << QStringLiteral("90") << QStringLiteral("77");
    while (lines.size() < 48)
        lines << QString();
    lines << QStringLiteral("reserved last");
    return lines;
}

}

class SettingsFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment::TemporaryHome> home;

    // ApplicationFolder already ends in '/', as init sets it.
    QString mainPath() const { return AppGlobals::ApplicationFolder + QStringLiteral("zo6pro.ini"); }
    QString midiPath() const { return AppGlobals::ApplicationFolder + QStringLiteral("kwlvevp6.ini"); }
    QString prefPath() const { return AppGlobals::ApplicationFolder + QStringLiteral("zo6rf.ini"); }

private slots:
    void init()
    {
        // The old home is released before the next is made, so two temporary homes never exist at
        // once.
        home.reset();
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        AppGlobals::ApplicationFolder = AppFolders::applicationFolder() + QLatin1Char('/');
        resetToStartupValues();
        WholeFile::reset();
    }

    void mainFileRoundTripKeepsReservedLines()
    {
        writeFile(mainPath(), fullMainFile());
        SharedState::ReadWriteIni(QStringLiteral("R"));
        QCOMPARE(Midi::InstrumentInPort, 1);
        QCOMPARE(Midi::InstrumentOutPort, 2);
        QCOMPARE(Midi::KeyboardInPort, 3);
        QCOMPARE(ProgramLibrary::CategoryTitles[0], QStringLiteral("Cat 0"));
        QCOMPARE(ProgramLibrary::CategoryTitles[23], QStringLiteral("Cat 23"));
        QCOMPARE(KeyboardPlaying::MidiChannel, 5);
        QCOMPARE(KeyboardPlaying::NoteVelocity, 90);

        ProgramLibrary::CategoryTitles[3] = QStringLiteral("Renamed");
        ProgramLibrary::CategoryTitles[24] = QStringLiteral("never stored");
        SharedState::ReadWriteIni(QStringLiteral("W"));
        QStringList expected = fullMainFile();
        expected[8] = QStringLiteral("Renamed");
        // Reserved lines read earlier are written back unchanged.
        QCOMPARE(fileLines(mainPath()), expected);
    }

    void oddMainFiles_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("channelLine");
        QTest::addColumn<QString>("velocityLine");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("velocity");
        QTest::addColumn<QString>("firstCategory");
        QTest::addColumn<QString>("writtenLine33");

        // Missing lines keep the start-up values (velocity 100), not 0.
        QTest::newRow("five lines") << 5 << "5" << "90" << 0 << 100 << "" << "0";
        // With 33 lines the velocity at index 32 is present but the reserved number at 33 is not,
        // so it is written as 0.
        QTest::newRow("thirty-three lines") << 33 << "5" << "90" << 5 << 90 << "Cat 0" << "0";
        // The channel is held to 0-15 and the velocity to 0-127.
        QTest::newRow("channel and velocity clamped high") << 49 << "99" << "200" << 15 << 127 << "Cat 0" << "77";
        QTest::newRow("channel and velocity clamped low") << 49 << "-3" << "-5" << 0 << 0 << "Cat 0" << "77";
        // Leading spaces and text after the number are ignored and fractions are cut, so " 7 ch"
        // gives 7 and "64.9" gives 64.
        QTest::newRow("trailing text after the number") << 49 << " 7 ch" << "64.9" << 7 << 64 << "Cat 0" << "77";
        // An empty line that is present reads as 0, unlike a missing line, which keeps the start
        // value.
        QTest::newRow("empty velocity line") << 49 << "" << "" << 0 << 0 << "Cat 0" << "77";
    }

    void oddMainFiles()
    {
        QFETCH(int, lineCount);
        QFETCH(QString, channelLine);
        QFETCH(QString, velocityLine);
        QStringList lines = fullMainFile();
        lines[29] = channelLine;
        lines[32] = velocityLine;
        // mid(0, n) keeps the first n lines, cutting the file short.
        writeFile(mainPath(), lines.mid(0, lineCount));

        SharedState::ReadWriteIni(QStringLiteral("R"));
        QCOMPARE(Midi::KeyboardInPort, 3);
        QTEST(KeyboardPlaying::MidiChannel, "channel");
        QTEST(KeyboardPlaying::NoteVelocity, "velocity");
        QTEST(ProgramLibrary::CategoryTitles[0], "firstCategory");

        SharedState::ReadWriteIni(QStringLiteral("W"));
        const QStringList written = fileLines(mainPath());
        QCOMPARE(written.size(), 49);
        QTEST(written[33], "writtenLine33");
        QCOMPARE(written[48], lineCount == 49 ? QStringLiteral("reserved last") : QString());
    }

    void missingMainFileKeepsValuesAndQuitWritesAllLines()
    {
        KeyboardPlaying::MidiChannel = 4;
        // With no file, the read leaves the values as they were, including a channel set before
        // it.
        SharedState::ReadWriteIni(QStringLiteral("R"));
        QCOMPARE(KeyboardPlaying::MidiChannel, 4);
        QCOMPARE(KeyboardPlaying::NoteVelocity, 100);
        SharedState::ReadWriteIni(QStringLiteral("W"));
        const QStringList written = fileLines(mainPath());
        QCOMPARE(written.size(), 49);
        QCOMPARE(written[29], QStringLiteral("4"));
        QCOMPARE(written[32], QStringLiteral("100"));
        // Lines with no stored value are written empty.
        for (int line : { 30, 31, 34, 47 })
            QVERIFY(written[line].isEmpty());
    }

    void failedWriteIsRefusedAndLeavesNoTemporaryFile()
    {
        // A folder where the file should be: the write cannot succeed.
        QVERIFY(QDir().mkpath(mainPath()));
        // writeLines returns false, the folder stays, and the check below finds no leftover named
        // zo6pro.ini with a suffix.
        QVERIFY(!SettingsText::writeLines(mainPath(), { QStringLiteral("x") }));
        QVERIFY(QFileInfo(mainPath()).isDir());
        QVERIFY(QDir(AppGlobals::ApplicationFolder).entryList({ QStringLiteral("zo6pro.ini.*") }, QDir::Files).isEmpty());
    }

    void midiFileSwitches_data()
    {
        QTest::addColumn<QStringList>("switchLines");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<bool>("virtualSysex");
        QTest::addColumn<bool>("sysexOut");

        // The four switch lines follow three port numbers and three port names; only a lower-case
        // "on" switches the first, third and fourth on.
        QTest::newRow("all on") << QStringList { "on", "on", "on", "on" } << true << true << true << true;
        QTest::newRow("all off") << QStringList { "off", "off", "off", "off" } << false << false << false << false;
        // Real-time update reads "OFF" as on and is also on when the line is missing, so it is off
        // only for a lower-case "off".
        QTest::newRow("upper case counts as not on") << QStringList { "ON", "OFF", "ON", "ON" } << false << true << false
                                                     << false;
        QTest::newRow("switch lines missing") << QStringList {} << false << true << false << false;
    }

    void midiFileSwitches()
    {
        QFETCH(QStringList, switchLines);
        writeFile(midiPath(), QStringList { "4", "5", "6", "In port", "Keyboard port", "Out port" } + switchLines);
        SharedState::ReadWriteMIDI(QStringLiteral("R"));
        QCOMPARE(Midi::InstrumentInPort, 4);
        QCOMPARE(Midi::InstrumentOutPort, 5);
        QCOMPARE(Midi::KeyboardInPort, 6);
        QCOMPARE(Midi::InstrumentInName, QStringLiteral("In port"));
        QCOMPARE(Midi::KeyboardInName, QStringLiteral("Keyboard port"));
        QCOMPARE(Midi::InstrumentOutName, QStringLiteral("Out port"));
        QTEST(Midi::ClockThru, "clock");
        QTEST(Midi::RealTimeUpdate, "realTime");
        QTEST(Midi::VirtualInputSysex, "virtualSysex");
        QTEST(AppGlobals::SysexSentWhole, "sysexOut");
    }

    void midiFileIsWrittenAsTenLines()
    {
        Midi::InstrumentOutPort = 2;
        Midi::InstrumentOutName = QStringLiteral("Zevivav 6 MIDI 1");
        Midi::RealTimeUpdate = true;
        SharedState::ReadWriteMIDI(QStringLiteral("W"));
        // Ten lines are written: three ports, three names, then the four switches as "on" or
        // "off", with real-time update as the second switch.
        QCOMPARE(fileLines(midiPath()),
                 (QStringList { "0", "2", "0", "", "", "Zevivav 6 MIDI 1", "off", "on", "off", "off" }));
    }

    void preferenceFileRoundTrip()
    {
        writeFile(prefPath(), QStringList { "a", "", "c", "", "", "f", "-1", "2", "1", "44" });
        EditorPreferences::ReadWritePref(QStringLiteral("R"));
        QCOMPARE(EditorPreferences::Pref_Control[0], -1);
        QCOMPARE(EditorPreferences::Pref_Control[1], 2);
        QCOMPARE(EditorPreferences::Pref_Control[3], 44);
        QCOMPARE(EditorPreferences::Pref_Control[4], 0);
        EditorPreferences::ReadWritePref(QStringLiteral("W"));
        QStringList expected { "a", "", "c", "", "", "f", "-1", "2", "1", "44" };
        // The write gives 27 lines: the 6 texts and 21 number slots, with unset slots written as
        // "0".
        while (expected.size() < 27)
            expected << QStringLiteral("0");
        QCOMPARE(fileLines(prefPath()), expected);
    }

    void preferenceValuesAreKeptWithinTheWindowsChoices_data()
    {
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<QString>("drag");
        QTest::addColumn<QString>("song");
        QTest::addColumn<int>("wheelStep");
        QTest::addColumn<int>("dragMode");
        QTest::addColumn<int>("songMode");
        // Slot 0 is held to -1..1, slot 1 to 0..2 and slot 2 to 0..1; text past the int range ends
        // up like the largest or smallest int, and a step of "5" becomes 1.
        QTest::newRow("largest integers") << "2147483647" << "2147483647" << "2147483647" << 1 << 2 << 1;
        QTest::newRow("smallest integers") << "-2147483648" << "-2147483648" << "-2147483648" << -1 << 0 << 0;
        QTest::newRow("past the integers") << "99999999999" << "-99999999999" << "7" << 1 << 0 << 1;
        QTest::newRow("a step of five") << "5" << "3" << "-1" << 1 << 2 << 0;
        QTest::newRow("choices as they are") << "-1" << "1" << "1" << -1 << 1 << 1;
    }

    void preferenceValuesAreKeptWithinTheWindowsChoices()
    {
        QFETCH(QString, wheel);
        QFETCH(QString, drag);
        QFETCH(QString, song);
        writeFile(prefPath(), QStringList { "", "", "", "", "", "", wheel, drag, song, "2147483647" });
        EditorPreferences::ReadWritePref(QStringLiteral("R"));
        QTEST(EditorPreferences::Pref_Control[0], "wheelStep");
        QTEST(EditorPreferences::Pref_Control[1], "dragMode");
        QTEST(EditorPreferences::Pref_Control[2], "songMode");
        // Slots the window does not show are only kept.
        QCOMPARE(EditorPreferences::Pref_Control[3], 2147483647);
    }

    void shortPreferenceFileTurnsTheWheelOff()
    {
        // Once the file exists, its missing number lines count as 0, so the wheel step reads 0;
        // only a missing file keeps the start value 1.
        writeFile(prefPath(), QStringList { "" });
        EditorPreferences::ReadWritePref(QStringLiteral("R"));
        QCOMPARE(EditorPreferences::Pref_Control[0], 0);
    }

    void missingPreferenceFileKeepsTheWheelStep()
    {
        EditorPreferences::ReadWritePref(QStringLiteral("R"));
        QCOMPARE(EditorPreferences::Pref_Control[0], 1);
    }

    void soundToolFiles()
    {
        // With no tool file yet, the load gives an empty array.
        QCOMPARE(PreferenceFiles::Preference_File_Load_Bin(QStringLiteral("soundGen.prfn")).size(), 0);
        // Removing the preferences folder shows that the save makes it again.
        QDir(PreferenceFiles::path_Preferences()).removeRecursively();
        // The bytes include a zero and 0xFF, so the binary round trip is checked without any text
        // handling.
        const QByteArray bytes("\x00\x01\xFF", 3);
        PreferenceFiles::Preference_File_Save_Bin(QStringLiteral("soundGen.prfn"), bytes);
        QCOMPARE(PreferenceFiles::Preference_File_Load_Bin(QStringLiteral("soundGen.prfn")), bytes);

        QVERIFY(PreferenceFiles::Preference_File_Load_txt(QStringLiteral("notes.txt")).isEmpty());
        PreferenceFiles::Preference_File_Save_txt(QStringLiteral("notes.txt"), { "one", "two" });
        QCOMPARE(PreferenceFiles::Preference_File_Load_txt(QStringLiteral("notes.txt")), (QStringList { "one", "two" }));
    }

    // Files the program reads and rewrites whole: one that is there but
    // cannot be read whole is put aside as it is, the user is told once, the
    // values stay at their defaults and the next write makes a fresh file.
    void unreadableFilesAreKeptAside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");
        // Each file is tried as a named pipe and as a file one byte over its limit; the preference
        // file also gets a 100 MB case.
        for (const char *name : {"zo6pro.ini", "kwlvevp6.ini", "zo6rf.ini", "soundGen.prfn", "soundMorph.prfn",
                                 "soundPad.prfn"}) {
            QTest::addRow("%s, a pipe", name) << name << "pipe";
            QTest::addRow("%s, one line too long", name) << name << "too long";
        }
        QTest::addRow("zo6rf.ini, a 100 MB line") << "zo6rf.ini" << "100 MB";
    }

    void unreadableFilesAreKeptAside()
    {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        FileTestState::Messages messages;
        const bool toolFile = name.endsWith(".prfn");
        const QString folder = toolFile ? PreferenceFiles::path_Preferences() : AppGlobals::ApplicationFolder;
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + name;
        const qint64 largest = toolFile ? FileLimits::ToolSettings : FileLimits::Settings;
        if (damage == "pipe") {
            // A named pipe stands where the file should be; after being moved aside the .bak is
            // still a pipe, which is why its isFile result depends on the damage below.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("5\n") == 2);
            // resize pads with zero bytes after "5\n" up to the size, so only the length makes the
            // file unusable.
            QVERIFY(file.resize(damage == "100 MB" ? 100 * FileLimits::MiB : largest + 1));
        }
        const qint64 size = QFileInfo(path).size();

        // Routes one read or write to the function that owns the file; for tool files the read
        // returns the loaded bytes, which must be empty once the file was put aside.
        const auto readAndWrite = [&name, toolFile](bool write) {
            if (toolFile) {
                if (write)
                    PreferenceFiles::Preference_File_Save_Bin(name, QByteArray(2100, '\1'));
                return write ? QByteArray() : PreferenceFiles::Preference_File_Load_Bin(name);
            }
            const QString mode = write ? QStringLiteral("W") : QStringLiteral("R");
            if (name == "zo6pro.ini")
                SharedState::ReadWriteIni(mode);
            else if (name == "kwlvevp6.ini")
                SharedState::ReadWriteMIDI(mode);
            else
                EditorPreferences::ReadWritePref(mode);
            return QByteArray();
        };
        QCOMPARE(readAndWrite(false), QByteArray());

        // Exactly one message, naming the .bak path, and the start values are all still in place.
        QCOMPARE(messages.told.size(), 1);
        QVERIFY2(messages.told[0].contains(QDir::toNativeSeparators(path + ".bak")), qPrintable(messages.told[0]));
        QCOMPARE(KeyboardPlaying::NoteVelocity, 100);
        QCOMPARE(Midi::InstrumentInPort, 0);
        QCOMPARE(EditorPreferences::Pref_Control[0], 1);
        const QFileInfo aside(path + ".bak");
        QCOMPARE(aside.isFile(), damage != "pipe");
        if (damage != "pipe")
            QCOMPARE(aside.size(), size);

        // A write then a read: a fresh file is made at the path, the second read tells nothing,
        // and the .bak keeps its size.
        readAndWrite(true);
        readAndWrite(false);
        QCOMPARE(messages.told.size(), 1);
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path + ".bak").size(), aside.size());
    }

    // Root reads and moves every file, so as root the read is made as nobody.
    void aFileThatCannotBeMovedAsideIsNeverWrittenOver()
    {
        FileTestState::Messages messages;
        // Six text lines and two numbers, so a successful read would set slot 0 to -1.
        const QByteArray kept("reserved\n\n\n\n\n\n-1\n2\n");
        TestEnvironment::writeBytes(prefPath(), kept);
        // The file loses all permissions and the folder stays open to its owner but closed to
        // writing by others.
        QVERIFY(QFile::setPermissions(prefPath(), QFileDevice::Permissions()));
        QVERIFY(QFile::setPermissions(AppGlobals::ApplicationFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                                      QFileDevice::ExeOther));
        const bool root = geteuid() == 0;
        // Permission bits do not stop root, so the read runs under another user and switches back
        // right after it, before any check can end the slot with the wrong user.
        if (root && seteuid(65534) != 0)
            QFAIL("cannot read as nobody");
        EditorPreferences::ReadWritePref(QStringLiteral("R"));
        if (root)
            QCOMPARE(seteuid(0), 0);
        QCOMPARE(messages.told.size(), 1);
        QVERIFY2(messages.told[0].contains("will not be overwritten"), qPrintable(messages.told[0]));
        QCOMPARE(EditorPreferences::Pref_Control[0], 1);

        // The write after such a read must leave the file's bytes as they were, and the next read
        // adds no message.
        EditorPreferences::ReadWritePref(QStringLiteral("W"));
        EditorPreferences::ReadWritePref(QStringLiteral("R"));
        QCOMPARE(messages.told.size(), 1);
        QCOMPARE(TestEnvironment::fileBytes(prefPath()), kept);
    }

    void helpers()
    {
        using namespace SharedState;
        // FormatPrg gives the bank number followed by the program in at least two digits, so (0,
        // 5) gives "005" and (10, 5) gives "1005".
        QCOMPARE(FormatPrg(0, 5), QStringLiteral("005"));
        QCOMPARE(FormatPrg(9, 99), QStringLiteral("999"));
        QCOMPARE(FormatPrg(10, 5), QStringLiteral("1005"));
        // Banks 0-4 are USER 1-5 and banks 5-9 are FACTORY 1-5; numbers outside that give an empty
        // text.
        QCOMPARE(FormatBank(0), QStringLiteral("USER 1"));
        QCOMPARE(FormatBank(4), QStringLiteral("USER 5"));
        QCOMPARE(FormatBank(5), QStringLiteral("FACTORY 1"));
        QCOMPARE(FormatBank(9), QStringLiteral("FACTORY 5"));
        QCOMPARE(FormatBank(10), QString());
        QCOMPARE(FormatBank(-1), QString());
        // AssertSize clamps to the range, and AssertString pads with spaces or cuts to the given
        // length, so a length of 0 gives an empty text.
        QCOMPARE(AssertSize(5, 10, 20), 10);
        QCOMPARE(AssertSize(25, 10, 20), 20);
        QCOMPARE(AssertSize(15, 10, 20), 15);
        QCOMPARE(AssertString(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
        QCOMPARE(AssertString(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
        QCOMPARE(AssertString(QStringLiteral("abc"), 0), QString());

        const QStringList credits = GetCredits();
        // The credits are thirteen lines: a heading, a blank line, nine filled lines and two blank
        // lines.
        QCOMPARE(credits.size(), 13);
        QCOMPARE(credits[0], QStringLiteral("Special thanks to:"));
        QVERIFY(credits[1].isEmpty() && credits[11].isEmpty() && credits[12].isEmpty());
        for (int i = 2; i <= 10; ++i)
            QVERIFY(!credits[i].isEmpty());
    }

    void defaultCategoryNames()
    {
        // After storeDefaults, the titles reach index 30 and index 31 stays empty.
        CategoryNames::storeDefaults();
        QCOMPARE(ProgramLibrary::CategoryTitles[0], QStringLiteral("- Not Assigned -"));
        QCOMPARE(ProgramLibrary::CategoryTitles[23], QStringLiteral("Sound FX"));
        QCOMPARE(ProgramLibrary::CategoryTitles[30], QStringLiteral("Res Bass"));
        QVERIFY(ProgramLibrary::CategoryTitles[31].isEmpty());
    }
};

QTEST_GUILESS_MAIN(SettingsFilesTest)
#include "tst_settings_files.moc"

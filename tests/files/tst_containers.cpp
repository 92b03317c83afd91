/*
 * Checks the format helpers that cut a body out from between markers, clip views, split sysex
 * bytes into messages, pick a single program and build a 16-character display name. It also checks
 * the whole-file reader and writer. Data-driven tests pair a _data slot that builds rows with a
 * slot that fetches them, so each row runs once through the same check. The write tests use a
 * scratch home folder, a hook that makes writes fail after a byte count, and a process file-size
 * limit. They expect a failed save to keep the old file, give one message and leave no stray file
 * behind. FileTestState::Messages collects what the code tells the user, so the tests can check
 * how many messages there were and what they said.
 */
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include "files/core/FileFormats.h"
#include "files/core/FileMessages.h"
#include "files/core/WholeFile.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace FileFormats;

using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

// QByteArray::fromHex skips spaces, so a sysex row can be written as "F0 01 02 F7" and still hold
// exactly those bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Files may grow to `bytes` while it lives: a write past that fails as on a
// full disk (with "File too large" instead of "No space left on device").
class FileSizeLimit {
public:
    // Only the soft limit changes and the hard limit is kept, so the destructor can put the old
    // one back. SIGXFSZ is ignored first because its default action ends the process when a write
    // passes the limit; while it is ignored, the write fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the earlier soft limit, so the tests that run after this one write without a cap.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous {};
};

}

class ContainerTest : public QObject {
    Q_OBJECT

private slots:
    void extractsTheBody_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("body");
        const QByteArray s = DataStart;
        const QByteArray e = DataEnd;
        QTest::newRow("one byte") << s + "X" + e << QByteArray("X");
        QTest::newRow("surrounded") << "junk" + s + "body bytes" + e + "tail" << QByteArray("body bytes");
        QTest::newRow("empty body") << s + e << QByteArray();
        // With no end marker, the body is empty rather than running on to the end of the bytes.
        QTest::newRow("no end marker") << s + "body" << QByteArray();
        // Sixteen leading bytes keep the end marker out of the first fifteen, so here the missing
        // start marker alone must explain the empty body.
        QTest::newRow("no start marker") << "0123456789abcdef" + e << QByteArray();
        QTest::newRow("end before start") << "0123456789abcdef" + e + s + "body" << QByteArray();
        // The body stops at the first end marker after the start, so "second" and the later end
        // marker are left out.
        QTest::newRow("end marker inside the body cuts it") << s + "first" + e + "second" + e << QByteArray("first");
        // Only the first start marker opens the body; the second one stays inside it as plain body
        // bytes.
        QTest::newRow("start marker twice") << s + "a" + s + "b" + e << "a" + s + "b";
        // Markers match by their exact bytes, so the library pair frames no data body.
        QTest::newRow("library markers are not data markers") << LibraryStart + "body" + LibraryEnd << QByteArray();
    }

    void extractsTheBody()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, body);
        QCOMPARE(GET_DATA_FROM_FILE(DataStart, DataEnd, bytes), body);
    }

    void viewsAreClippedToTheBytes_data()
    {
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QByteArray>("part");
        QTest::newRow("inside") << qsizetype(2) << qsizetype(3) << QByteArray("234");
        QTest::newRow("up to the end") << qsizetype(7) << qsizetype(3) << QByteArray("789");
        // The length is clipped: offset 8 with length 5 on ten bytes gives only the two bytes
        // "89".
        QTest::newRow("over the end") << qsizetype(8) << qsizetype(5) << QByteArray("89");
        QTest::newRow("at the end") << qsizetype(10) << qsizetype(1) << QByteArray();
        QTest::newRow("past the end") << qsizetype(12) << qsizetype(1) << QByteArray();
        // A negative offset gives nothing; it is not moved up to the first byte.
        QTest::newRow("before the start") << qsizetype(-1) << qsizetype(3) << QByteArray();
    }

    void viewsAreClippedToTheBytes()
    {
        QFETCH(qsizetype, offset);
        QFETCH(qsizetype, length);
        QFETCH(QByteArray, part);
        QCOMPARE(View(QByteArrayLiteral("0123456789"), offset, length), part);
    }

    void oneByteMarkersFindADumpButNotAnEarlyEnd()
    {
        const QByteArray f0 = hex("F0");
        const QByteArray f7 = hex("F7");
        // This is 1176 bytes in all, and the body between the one-byte markers must come out whole
        // at 1174 bytes.
        QByteArray dump = f0 + QByteArray(1174, 'a') + f7;
        QCOMPARE(GET_DATA_FROM_FILE(f0, f7, dump).size(), 1174);
        // An F7 before the 15th byte is not an end marker.
        QCOMPARE(GET_DATA_FROM_FILE(f0, f7, hex("F0 01 02 F7 00")), QByteArray());
    }

    void splitsIntoMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::newRow("two messages") << hex("F001F7F002F7") << QList<QByteArray>{hex("F001F7"), hex("F002F7")};
        // A second F0 before any F7 does not start a new message; the bytes run on to the F7.
        QTest::newRow("F0 inside a message") << hex("F001F002F7") << QList<QByteArray>{hex("F001F002F7")};
        QTest::newRow("no end") << hex("F00102") << QList<QByteArray>{};
        // The leading F7 and the trailing zeros belong to no message and are dropped.
        QTest::newRow("bytes around") << hex("F7F005F70000") << QList<QByteArray>{hex("F005F7")};
        QTest::newRow("shortest") << hex("F0F7") << QList<QByteArray>{hex("F0F7")};
        QTest::newRow("nothing") << QByteArray() << QList<QByteArray>{};
    }

    void splitsIntoMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, messages);
        // SplitMessages is first filled with three messages, so the comparison below shows that
        // each call replaces the previous split rather than adding to it.
        SortSysexFile(hex("F001F7F001F7F001F7"));
        // The return value is the number of messages found, and it matches the list left in
        // SplitMessages.
        QCOMPARE(SortSysexFile(bytes), messages.size());
        QCOMPARE(SplitMessages, messages);
    }

    void picksTheProgramOfASingleProgramFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("found");
        // programData(7, 3) is the reference program. Each row wraps it in a different way, and
        // PickSingleProgram must hand back exactly these bytes.
        const QByteArray data = FileTestState::programData(7, 3);
        const QByteArray edit = ProgramDumps::Format_Program_Edit(data);
        const QByteArray dump = ProgramDumps::Format_Program(data, 2, 5);
        QTest::newRow("raw") << data << true;
        QTest::newRow("edit-buffer dump") << edit << true;
        QTest::newRow("program dump") << dump << true;
        // One stray byte after a dump still lets the program be picked.
        QTest::newRow("edit-buffer dump and a byte") << edit + '\0' << true;
        QTest::newRow("program dump and a byte") << dump + '\0' << true;
        // The edit dump cut to 1175 bytes and closed with 00 F7 is a 1177-byte message, which
        // matches no dump size, so nothing is picked.
        QTest::newRow("1177-byte message") << edit.left(1175) + hex("00F7") << false;
        QTest::newRow("no message") << QByteArray(1100, 'a') << false;
    }

    void picksTheProgramOfASingleProgramFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, found);
        const QByteArray picked = PickSingleProgram(file);
        // A found row must give exactly the reference program, and any other row must give empty
        // bytes rather than some other bytes.
        QCOMPARE(picked == FileTestState::programData(7, 3), found);
        QCOMPARE(picked.isEmpty(), !found);
    }

    void rawProgramDataMayHoldSysexBytes()
    {
        QByteArray data = FileTestState::programData(1, 0);
        // Even with F0 as its first byte and F7 at 500, a raw program is returned whole and is not
        // read as a sysex message.
        data[0] = '\xF0';
        data[500] = '\xF7';
        QCOMPARE(PickSingleProgram(data), data);
    }

    void displayNameOfAPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // The name after the last separator loses its three-letter extension: "My Bank" is 7
        // characters, padded with 9 spaces to 16.
        QTest::newRow("three-letter extension goes") << "/a/b/My Bank.syx" << "My Bank         ";
        QTest::newRow("longer extension stays") << "/a/Bank.p6_b" << "Bank.p6_b       ";
        // Thirty-two characters are cut to the first 16.
        QTest::newRow("long name cut") << "/x/" + QString(32, 'n') + ".syx" << QString(16, 'n');
        QTest::newRow("ends with separator") << "/a/b/" << QString(16, ' ');
        // A path with no separator gives a blank name, not the whole text.
        QTest::newRow("no separator") << "name.syx" << QString(16, ' ');
        // A backslash counts as a separator too.
        QTest::newRow("backslash") << "C:\\dir\\x.syx" << "x               ";
    }

    void displayNameOfAPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(GetFileName(path), name);
    }

    void readsWholeFiles()
    {
        TestEnvironment::TemporaryHome home;
        const QString missing = home.path() + "/missing";
        // A missing file gives empty bytes, and Load_File gives a filled optional holding them, so
        // a missing file counts as empty rather than as a failure.
        QCOMPARE(WholeFile::Open_File(missing, FileLimits::Bank), QByteArray());
        QCOMPARE(WholeFile::Load_File(missing, FileLimits::Bank), std::optional<QByteArray>(QByteArray()));
        const QString empty = home.path() + "/empty";
        writeBytes(empty, QByteArray());
        QCOMPARE(WholeFile::Load_File(empty, FileLimits::Bank), std::optional<QByteArray>(QByteArray()));
        QCOMPARE(WholeFile::Open_File(QString(), FileLimits::Bank), QByteArray());
    }

    void aWriteReplacesTheWholeFile()
    {
        TestEnvironment::TemporaryHome home;
        const QString path = home.path() + "/file";
        writeBytes(path, QByteArray(1000, 'o'));
        // The 1000 old bytes must be replaced by the 10 new ones, with no old tail left after
        // them.
        QVERIFY(WholeFile::Save_File(path, "0123456789"));
        QCOMPARE(fileBytes(path), QByteArray("0123456789"));
    }

    void aWriteThatFailsHalfWayKeepsTheOldFile()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QString path = home.path() + "/file";
        const QByteArray old(5000, 'o');
        writeBytes(path, old);
        // Writes fail once 1000 of the 4000 bytes are out. The hook is switched off again before
        // any check, because a failing QVERIFY returns at once and would leave the hook on for
        // later tests.
        WholeFile::failWritesAfter(1000);
        const bool written = WholeFile::Save_File(path, QByteArray(4000, 'n'));
        WholeFile::failWritesAfter(-1);
        QVERIFY(!written);
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(messages.told.size(), 1);
        // Only "file" is in the folder, so no partly written new file was left behind.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{"file"});
    }

    void aFullDiskIsNamedAsTheCause()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QString path = home.path() + "/file";
        const QByteArray old(3000, 'o');
        writeBytes(path, old);
        bool written = true;
        {
            // The 3000-byte old file was written before the limit; the 100000-byte save passes
            // 4096. The block ends the limit before the checks run.
            const FileSizeLimit limit(4096);
            written = WholeFile::Save_File(path, QByteArray(100000, 'n'));
        }
        QVERIFY(!written);
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(messages.told.size(), 1);
        // The message names the cause by the system text for EFBIG and does not report the save as
        // canceled.
        QVERIFY2(messages.told[0].contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(messages.told[0]));
        QVERIFY(!messages.told[0].contains("canceled"));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{"file"});
    }

    void theFolderIsSyncedAfterTheRename()
    {
        TestEnvironment::TemporaryHome home;
        // The counter is read first, so the check holds whatever earlier tests counted.
        const int before = WholeFile::foldersSynced();
        QVERIFY(WholeFile::Save_File(home.path() + "/file", "new"));
        QCOMPARE(WholeFile::foldersSynced(), before + 1);
        // Syncing fails when the folder does not exist.
        QVERIFY(!WholeFile::syncFolderOf(home.path() + "/missing/file"));
    }

    // Root reads every file, so as root the read is made as nobody.
    void anUnreadableFileIsRefusedWithAMessage()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QString path = home.path() + "/locked";
        writeBytes(path, QByteArray(2000, 'x'));
        // Every permission is removed from the file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // The folder itself may be looked into: the file is there, but closed.
        QVERIFY(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther));
        const bool root = geteuid() == 0;
        // As root, the effective uid becomes 65534 for the two reads, because root could read the
        // file anyway.
        if (root && seteuid(65534) != 0)
            QFAIL("cannot read as nobody");
        const std::optional<QByteArray> loaded = WholeFile::Load_File(path, FileLimits::Bank);
        const QByteArray opened = WholeFile::Open_File(path, FileLimits::Bank);
        // Root is taken back before any check, because a failing check returns at once and would
        // leave the process without root.
        if (root)
            QCOMPARE(seteuid(0), 0);
        // An unreadable file gives an empty optional, unlike the filled optional for a missing
        // file.
        QVERIFY(!loaded);
        QCOMPARE(opened, QByteArray());
        // Each of the two calls gives one message.
        QCOMPARE(messages.told.size(), 2);
        QVERIFY2(messages.told[0].contains(path), qPrintable(messages.told[0]));
        QVERIFY2(messages.told[0].contains(QString::fromLocal8Bit(strerror(EACCES))), qPrintable(messages.told[0]));
    }

    void aFileLargerThanAnyOfItsKindIsNotRead()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QString path = home.path() + "/huge";
        writeBytes(path, QByteArray(FileLimits::Bank + 1, '\xF0'));
        QVERIFY(!WholeFile::Load_File(path, FileLimits::Bank));
        QCOMPARE(messages.told.size(), 1);
        QVERIFY2(messages.told[0].contains("larger than any file of its kind"), qPrintable(messages.told[0]));
        // The limit is inclusive: the same file loads when the limit equals its size.
        QCOMPARE(WholeFile::Load_File(path, FileLimits::Bank + 1)->size(), FileLimits::Bank + 1);
    }

    void aFileOfMoreMessagesThanAnyOfOursIsNotSplit()
    {
        FileTestState::Messages messages;
        QByteArray pairs;
        // The loop adds SysexMessages + 1 pairs, one more than the limit allows.
        for (qsizetype i = 0; i <= FileLimits::SysexMessages; ++i)
            pairs += hex("F0F7");
        QCOMPARE(SortSysexFile(pairs), -1);
        QVERIFY(SplitMessages.isEmpty());
        QCOMPARE(messages.told.size(), 1);
        // Loading into banks refuses the same bytes and adds a second message.
        LoadSysexFileToBanks(pairs);
        QCOMPARE(messages.told.size(), 2);
        // Dropping one pair leaves exactly SysexMessages messages, and that many are still split.
        QCOMPARE(SortSysexFile(pairs.mid(2)), FileLimits::SysexMessages);
    }

    void readersReleaseTheSplitMessages()
    {
        FileTestState::reset();
        FileTestState::Messages messages;
        QByteArray bank;
        for (int p = 0; p < 100; ++p)
            bank += ProgramDumps::Format_Program(FileTestState::programData(p, 1), 2, p);
        QVERIFY(LoadBankMessages(bank, 2));
        QVERIFY(SplitMessages.isEmpty());
        // A capacity of zero shows the memory was released, not just cleared.
        QCOMPARE(SplitMessages.capacity(), 0);
        LoadSysexFileToBanks(bank);
        QCOMPARE(SplitMessages.capacity(), 0);
    }

    void aWriteThatCannotCommitKeepsTheOldFile()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        // A folder in the way: the new file can be written but not put in place.
        const QString path = home.path() + "/taken";
        // A folder with a file inside takes the target name.
        QVERIFY(QDir(home.path()).mkdir("taken"));
        writeBytes(path + "/inside", "old");
        // The settings save must fail and leave the folder and its file as they were, with one
        // message.
        QVERIFY(!WholeFile::Save_Settings(path, "new"));
        QCOMPARE(fileBytes(path + "/inside"), QByteArray("old"));
        QCOMPARE(messages.told.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ContainerTest)
#include "tst_containers.moc"

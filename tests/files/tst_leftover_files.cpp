// Temporary files left by a save that was cut short, found at start.
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include "files/core/FileFormats.h"
#include "files/core/LeftoverFiles.h"
#include "files/core/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace FileFormats;
using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

QByteArray dataFile(char fill)
{
    return Frame(DataStart, QByteArray(AllBanksBodyBytes, fill), DataEnd);
}

void setAge(const QString &path, int secondsAgo)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

}

class LeftoverFilesTest : public QObject {
    Q_OBJECT

private slots:
    void leftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("leftover");
        QTest::addColumn<int>("leftoverAge");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("putBack");

        const QByteArray whole = dataFile('n');
        const QByteArray library = Frame(LibraryStart, FileTestState::programData(1, 1), LibraryEnd);
        QTest::newRow("newer and whole, taken") << "vi6d_user.dat" << whole << 10 << 1 << true << true;
        QTest::newRow("newer and whole, declined") << "vi6d_user.dat" << whole << 10 << 2 << true << false;
        QTest::newRow("factory file, taken") << "z6a_factory.dat" << whole << 10 << 1 << true << true;
        QTest::newRow("library, taken") << "Zo6lib.ini" << library << 10 << 1 << true << true;
        QTest::newRow("cut short") << "vi6d_user.dat" << whole.left(300000) << 10 << 1 << false << false;
        QTest::newRow("older than the file") << "vi6d_user.dat" << whole << 1000 << 1 << false << false;
        QTest::newRow("library cut inside a program")
            << "Zo6lib.ini" << library.left(500) + LibraryEnd << 10 << 1 << false << false;
        QTest::newRow("settings file, never told whole") << "zo6rf.ini" << QByteArray("1\n2\n") << 10 << 1 << false
                                                         << false;
        // Any file a save writes in the folder, named in no list.
        QTest::newRow("Phantom bank list") << "ra2phan.ini" << QByteArray("/banks/one.syx\n") << 10 << 1 << false
                                           << false;
        QTest::newRow("sound tool's settings") << "soundGen.prfn" << QByteArray(2100, '\1') << 10 << 1 << false
                                               << false;
        QTest::newRow("a file of the user's name") << "notes.txt" << whole << 10 << 1 << false << false;
    }

    void leftovers()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, leftover);
        QFETCH(int, leftoverAge);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, putBack);
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(answer);
        const QString original = home.path() + "/" + name;
        const QByteArray old = dataFile('o');
        writeBytes(original, old);
        setAge(original, 100);
        const QString temporary = original + ".zevivav6-saving-Ab12Cd";
        writeBytes(temporary, leftover);
        setAge(temporary, leftoverAge);

        LeftoverFiles::tidy(home.path());

        QCOMPARE(messages.asked.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(messages.asked[0].contains(QDir::toNativeSeparators(original)));
        QCOMPARE(fileBytes(original), putBack ? leftover : old);
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{name});
    }

    void aLeftoverWithoutItsFileIsOfferedBack()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(1);
        writeBytes(home.path() + "/vi6d_user.dat.zevivav6-saving-x9Y8z7", dataFile('n'));
        LeftoverFiles::tidy(home.path());
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(fileBytes(home.path() + "/vi6d_user.dat"), dataFile('n'));
    }

    void filesThatAreNotOurLeftoversStay()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(1);
        const QStringList names = {"vi6d_user.dat.before", "vi6d_user.dat.2024v1", "Zo6lib.ini.backup",
                                   "zo6pro.ini.saved1", "vi6d_user.dat.Ab12Cd", "notes.txt.zevivav6-saving",
                                   "vi6d_user.dat.zevivav6-saving-Ab12C", "vi6d_user.dat.zevivav6-saving-Ab12Cde",
                                   "vi6d_user.dat.bak", "vi6d_user.dat.zevivav6-saving-Ab-2Cd",
                                   ".zevivav6-saving-Ab12Cd", "ra2phan.ini.zevivav6-saving-Ab12Cd.txt",
                                   "soundGen.prfn.zevivav6-Saving-Ab12Cd", "soundGen.prfn-zevivav6-saving-Ab12Cd"};
        for (const QString &name : names)
            writeBytes(home.path() + "/" + name, dataFile('n'));
        LeftoverFiles::tidy(home.path());
        QVERIFY(messages.asked.isEmpty());
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), sorted);
    }

    // The power goes while a save is between its write and its rename: the
    // next start finds the new file whole and offers it.
    void aSaveStoppedBeforeItsRenameIsOfferedAtTheNextStart()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(1);
        const QString original = home.path() + "/vi6d_user.dat";
        writeBytes(original, dataFile('o'));
        setAge(original, 100);
        WholeFile::stopBeforeRename(true);
        const bool saved = WholeFile::Save_Settings(original, dataFile('n'));
        WholeFile::stopBeforeRename(false);
        QVERIFY(!saved);
        QCOMPARE(fileBytes(original), dataFile('o'));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files).size(), 2);

        LeftoverFiles::tidy(home.path());

        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(fileBytes(original), dataFile('n'));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{"vi6d_user.dat"});
    }
};

QTEST_GUILESS_MAIN(LeftoverFilesTest)
#include "tst_leftover_files.moc"

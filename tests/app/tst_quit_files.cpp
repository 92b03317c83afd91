/*
 * Runs the application in an empty temporary folder seeded with four list files. It opens every
 * window that keeps a file, changes a filter slot in both sound tools and quits with the exit
 * question answered Yes. After the run it checks that the bank files, settings files and tool
 * settings were written and that the seeded list files come back byte for byte. It also checks
 * that each tool's settings file loads into a fresh SoundGenerator and saves back to the same
 * bytes.
 */
#include "editor/MainWindow.h"
#include "files/core/FileFormats.h"
#include "generator/core/SoundGenerator.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/MorpherView.h"
#include "soundtools/SoundMutatorView.h"
#include "support/ExpectedPrompts.h"
#include "support/FileTestState.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "support/UserRun.h"

#include <QFile>
#include <QTest>

using namespace FileFormats;

class QuitFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshState::reset(); }

    // One run that used every window keeping a file, quit with Ctrl+Q and
    // Yes while Program Genetics is on display: every file the program
    // keeps is written then, whichever window it belongs to.
    void quittingFromTheMainWindowWritesEveryFile()
    {
        using FileTestState::programData;
        TestEnvironment::TemporaryHome home;
        const QString folder = home.path() + QLatin1Char('/');
        const QString preferences = folder + QStringLiteral("preferences/");
        // Each list file holds programs framed by its own start and end tags; the same bytes must
        // be there after the quit, so opening the windows and quitting writes them back unchanged.
        const struct {
            const char *name;
            QByteArray bytes;
        } kept[] = {
            {"Zo6lib.ini", Frame(LibraryStart, programData(1, 1) + programData(2, 3), LibraryEnd)},
            {"Ra2seqlib.ini", Frame(SeqTemplatesStart, programData(3, 0), SeqTemplatesEnd)},
            {"Zo6arplib.ini", Frame(ArpTemplatesStart, programData(4, 0), ArpTemplatesEnd)},
            {"Zo6fltlib.ini", Frame(FltTemplatesStart, programData(5, 0), FltTemplatesEnd)},
        };
        for (const auto &file : kept)
            TestEnvironment::writeBytes(folder + QLatin1String(file.name), file.bytes);

        ExpectedPrompts prompts;
        prompts.onTell = [](const QString &) {}; // a machine without MIDI says so
        prompts.expectYesNo(QStringLiteral("Are you sure you want to exit?"), true);
        const int code = UserRun::startUseAndQuit([&](MainWindow &window) {
            for (const char *item : {"FileZoz208BankManagerLibrarian", "FilePhantomBanks", "FileSequencerTemplates",
                                     "FileArpTemplates", "FileFilterTemplates", "OptionsXYPad", "OptionsMorpher",
                                     "OptionsProgramGenetics"})
                UserRun::chooseMenuItem(window, QLatin1String(item));
            QVERIFY(window.SndMut->isVisible());
            // Changed after the morpher's view was left: only the quit keeps them.
            window.SndMut->GFT->GEN_OBJ.set_ParFilter(9, true);
            window.Morpher->GFT->GEN_OBJ.set_ParFilter(7, true);
        });
        QCOMPARE(code, 0);
        QVERIFY(!MainWindow::exists());

        // 512026 bytes is the size of the built-in bank set that the lifecycle test compares
        // against.
        QCOMPARE(QFile(folder + QStringLiteral("vi6d_user.dat")).size(), 512026);
        QCOMPARE(QFile(folder + QStringLiteral("z6a_factory.dat")).size(), 512026);
        for (const char *name : {"zo6pro.ini", "kwlvevp6.ini"})
            QVERIFY2(QFile(folder + QLatin1String(name)).size() > 0, name);
        QVERIFY(QFile::exists(folder + QStringLiteral("ra2phan.ini"))); // no bank chosen: empty
        for (const auto &file : kept)
            QCOMPARE(TestEnvironment::fileBytes(folder + QLatin1String(file.name)), file.bytes);
        // The pad window's settings file is written too, though no value in it was changed.
        QVERIFY(QFile(preferences + QStringLiteral("soundPad.prfn")).size() > 0);

        // Both sound tools' settings are whole and read back unchanged by the next run.
        const struct {
            int channel;
            const char *name;
            int excluded;
        } tools[] = {{SoundGenerator::SoundGenChannel, "soundGen.prfn", 9},
                     {SoundGenerator::SoundMorphChannel, "soundMorph.prfn", 7}};
        // For each tool the file must be 2100 bytes, load on that tool's channel, still exclude
        // the slot set before the quit, and save back to identical bytes, so a second run would
        // not change it.
        for (const auto &tool : tools) {
            const QString path = preferences + QLatin1String(tool.name);
            const QByteArray written = TestEnvironment::fileBytes(path);
            QCOMPARE(written.size(), 2100);
            SoundGenerator next;
            QVERIFY(next.File_Load_Instance(tool.channel));
            QVERIFY(next.isExcluded(tool.excluded));
            next.File_Save_Instance(tool.channel);
            QCOMPARE(TestEnvironment::fileBytes(path), written);
        }
    }
};

ZV_APP_TEST_MAIN(QuitFilesTest)

#include "tst_quit_files.moc"

/*
 * Checks how Midi::SysexFilter routes complete system-exclusive messages. Program and edit-buffer
 * dumps go into EditBuffer and BankPrograms. Bank-receive steps go into the MidiEvents progress,
 * status, request and finish signals. Identity and global replies go into the on-line flag and the
 * setup status, and foreign messages go nowhere. Each test builds a MidiTestBench, whose sent and
 * messages lists record outgoing MIDI and user messages, and watches MidiEvents and ProgramEvents
 * with QSignalSpy. Warnings reach bench.messages only through the event loop, so tests wait with
 * QTRY_COMPARE or call processEvents.
 */
#include "app/core/SharedState.h"
#include "banks/core/BankListSlots.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SysexDispatch.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "model/ProgramEvents.h"
#include "support/MidiTestBench.h"

#include <QSignalSpy>
#include <QTest>

using namespace SharedState;

namespace {
// A complete program dump of the data for seed, addressed to bank and program.
QByteArray programDump(int seed, int bank, int program)
{
    return ProgramDumps::Format_Program(MidiTestBench::programData(seed), bank, program);
}

// Splits a message into blocks of at most size bytes, as a port may deliver it.
QList<QByteArray> blocksOf(const QByteArray &message, int size)
{
    QList<QByteArray> blocks;
    for (int offset = 0; offset < message.size(); offset += size)
        blocks << message.mid(offset, size);
    return blocks;
}
}

class SysexDispatchTest : public QObject {
    Q_OBJECT

private slots:
    void editBufferDumpLoadsAndGoesOnLine();
    void programDumpLoadsEditBufferAndStore();
    void dumpSplitIntoBlocksIsDispatchedOnce();
    void bankReceive_data();
    void bankReceive();
    void editBufferRequestGoesOffLine();
    void identityReplies_data();
    void identityReplies();
    void shortDumpShowsItsBytes();
    void messagesOfAnotherMakerOrFamilyAreIgnored_data();
    void messagesOfAnotherMakerOrFamilyAreIgnored();
    void exchangeEchoIsSwallowedOnce();
    void globalDumpSetsOnLineAndTellsOnlyAnOpenedSetupWindow();
    void pollAsksForTheGlobalDump();
};

void SysexDispatchTest::editBufferDumpLoadsAndGoesOnLine()
{
    MidiTestBench bench;
    // Spies on the on-line lamp signal and on the program being shown.
    QSignalSpy lamp(&MidiEvents::instance(), &MidiEvents::onlineChanged);
    QSignalSpy shown(&ProgramEvents::instance(), &ProgramEvents::programShown);
    const QByteArray data = MidiTestBench::programData(77);

    Midi::SysexFilter(ProgramDumps::Format_Program_Edit(data));

    QCOMPARE(EditBuffer->Data, data);
    // True here means the instrument answered.
    QVERIFY(SharedState::offline);
    QCOMPARE(lamp.size(), 1);
    QCOMPARE(lamp.at(0).at(0).toBool(), true);
    QCOMPARE(shown.size(), 1);
    // An edit-buffer dump needs no reply: nothing goes out and the echo flag stays clear.
    QVERIFY(bench.sent.isEmpty());
    QVERIFY(!AppGlobals::NoEcho);
}

void SysexDispatchTest::programDumpLoadsEditBufferAndStore()
{
    MidiTestBench bench;
    QSignalSpy slotChanged(&MidiEvents::instance(), &MidiEvents::bankSlotChanged);

    Midi::SysexFilter(programDump(5, 2, 17));

    // Outside a bank receive, a program dump selects its slot and loads both the edit buffer and
    // the store.
    QCOMPARE(CurrentProgram::SelectedBank, 2);
    QCOMPARE(CurrentProgram::SelectedProgram, 17);
    QCOMPARE(EditBuffer->Data, MidiTestBench::programData(5));
    QCOMPARE(BankPrograms[2][17]->Data, MidiTestBench::programData(5));
    // The buffer must be its own object, not the stored slot itself.
    QVERIFY(EditBuffer != BankPrograms[2][17]);
    QCOMPARE(slotChanged.size(), 1);
    QCOMPARE(slotChanged.at(0), (QList<QVariant> {2, 17}));
    QVERIFY(bench.sent.isEmpty());
}

void SysexDispatchTest::dumpSplitIntoBlocksIsDispatchedOnce()
{
    MidiTestBench bench;
    QSignalSpy shown(&ProgramEvents::instance(), &ProgramEvents::programShown);
    // A 1178-byte dump in 256-byte blocks: four full blocks carry 1024 bytes and a fifth carries
    // the last 154.
    const QList<QByteArray> blocks = blocksOf(programDump(6, 1, 2), 256);
    QCOMPARE(blocks.size(), 5);
    for (int i = 0; i < blocks.size(); ++i) {
        Midi::SysexFilter(blocks[i]);
        // The program is shown only when the last block brings F7.
        QCOMPARE(shown.size(), i == blocks.size() - 1 ? 1 : 0);
    }
    QCOMPARE(BankPrograms[1][2]->Data, MidiTestBench::programData(6));

    // Bytes after the finished message are no continuation of it.
    Midi::SysexFilter(hexBytes("01 02 F7"));
    // Still one show: the stray bytes and their F7 start nothing.
    QCOMPARE(shown.size(), 1);
}

void SysexDispatchTest::bankReceive_data()
{
    // Each row sets a transfer job and feeds one program dump for bank and program. It gives the
    // last status text expected, the three numbers of the last request, and whether the receive
    // finishes.
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QList<int>>("request");
    QTest::addColumn<bool>("finished");

    // Job 3, bank 2, program 17 gives progress 18, the status shown, and a request {5, 2, 18} for
    // the next program; type 5 is the program request.
    QTest::newRow("user bank, program 17") << 3 << 2 << 17 << "Receiving Programs U2 : 17" << QList<int> {5, 2, 18} << false;
    QTest::newRow("user bank, last program") << 3 << 2 << 99 << "Bank U2 Received." << QList<int>() << true;
    QTest::newRow("factory bank, last program") << 8 << 7 << 99 << "Bank F7 Received." << QList<int>() << true;
    QTest::newRow("factory bank, program 0") << 6 << 5 << 0 << "Receiving Programs F5 : 0" << QList<int> {5, 5, 1} << false;
    // Job 11 moves on from program 99 of bank 1 to program 0 of bank 2, and finishes only at the
    // end of bank 4.
    QTest::newRow("all user banks, end of bank 1") << 11 << 1 << 99 << "Receiving Bank U1 Program: 99" << QList<int> {5, 2, 0} << false;
    QTest::newRow("all user banks, end of bank 4") << 11 << 4 << 99 << " Bank Received." << QList<int>() << true;
    // With job 0 the dump is still stored and progress still sent, but no status, request or
    // finish follows.
    QTest::newRow("no job") << 0 << 4 << 3 << QString() << QList<int>() << false;
}

void SysexDispatchTest::bankReceive()
{
    QFETCH(int, job);
    QFETCH(int, bank);
    QFETCH(int, program);
    QFETCH(QString, status);
    QFETCH(QList<int>, request);
    QFETCH(bool, finished);
    MidiTestBench bench;
    MidiEvents &events = MidiEvents::instance();
    QSignalSpy progress(&events, &MidiEvents::receiveProgress);
    QSignalSpy statusSpy(&events, &MidiEvents::receiveStatus);
    QSignalSpy requestSpy(&events, &MidiEvents::receiveRequest);
    QSignalSpy finishedSpy(&events, &MidiEvents::receiveFinished);
    // With a bank receive running, dumps go to the store only.
    CurrentProgram::BankReceiveRunning = true;
    Midi::TransferJobType = job;
    const QByteArray editBefore = EditBuffer->Data;

    Midi::SysexFilter(programDump(9, bank, program));

    QCOMPARE(BankPrograms[bank][program]->Data, MidiTestBench::programData(9));
    // During a bank receive the edit buffer and the selection stay as they were.
    QCOMPARE(EditBuffer->Data, editBefore);
    QCOMPARE(CurrentProgram::SelectedBank, 0);
    QCOMPARE(CurrentProgram::SelectedProgram, 0);
    QCOMPARE(progress.size(), 1);
    // Progress counts the programs received, program + 1.
    QCOMPARE(progress.at(0).at(0).toInt(), program + 1);
    // An empty status column means no status was sent.
    QCOMPARE(statusSpy.isEmpty() ? QString() : statusSpy.last().at(0).toString(), status);
    QList<int> requested;
    if (!requestSpy.isEmpty())
        for (const QVariant &v : requestSpy.last())
            requested << v.toInt();
    QCOMPARE(requested, request);
    QCOMPARE(!finishedSpy.isEmpty(), finished);
}

void SysexDispatchTest::editBufferRequestGoesOffLine()
{
    MidiTestBench bench;
    SharedState::offline = true;
    // Type 6 is the edit-buffer request; bank and program do not enter the message. Sending it
    // clears the flag until an answer sets it again.
    SysexDispatch::Dump_Reqest(6, 3, 3);
    QVERIFY(!SharedState::offline);
    QCOMPARE(bench.sent, QList<QByteArray> {hexBytes("F0 01 2D 06 F7")});
}

void SysexDispatchTest::identityReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("warned");

    // The identity replies differ in byte 6, 2D for the keyboard row and 4C for the module row;
    // the keyboard text carries the versions, and only the module row is warned.
    QTest::newRow("keyboard") << hexBytes("F0 7E 00 06 02 01 2D 00 00 00 23 05 01 00 F7")
                              << " VEV - Zevivav~6 Kbd- Main Software version: 2.3 Voice Software version: 1.5"
                              << true << false;
    QTest::newRow("module") << hexBytes("F0 7E 00 06 02 01 4C 00 00 00 10 00 01 00 F7")
                            << "This version of the editor will not work with Zevivav~6 module!" << true << true;
}

void SysexDispatchTest::identityReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    QFETCH(bool, online);
    QFETCH(bool, warned);
    MidiTestBench bench;
    QSignalSpy status(&MidiEvents::instance(), &MidiEvents::setupStatusChanged);

    Midi::SysexFilter(reply);

    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toString(), text);
    // Both replies set the flag, even the module that is warned.
    QCOMPARE(SharedState::offline, online);
    // The warning comes after dispatch, from the event loop.
    QVERIFY(bench.messages.isEmpty());
    // QTRY_COMPARE spins the event loop until the deferred warning arrives.
    QTRY_COMPARE(bench.messages, warned ? QStringList {text} : QStringList());

    // Too short to hold the versions: ignored.
    status.clear();
    Midi::SysexFilter(reply.left(8) + char(0xF7));
    QVERIFY(status.isEmpty());
}

void SysexDispatchTest::shortDumpShowsItsBytes()
{
    MidiTestBench bench;
    // A 5-byte edit-buffer dump with no data in it.
    Midi::SysexFilter(hexBytes("F0 01 2D 03 F7"));
    QVERIFY(bench.messages.isEmpty());
    // The message gives the length and the bytes in Display_Excl form, hex without leading zeros.
    QTRY_COMPARE(bench.messages, QStringList {"PROGRAM EDIT BUFFER DUMP len:( 5) F0 1 2D 3 F7"});

    // A reset forgets what has not been shown yet.
    Midi::SysexFilter(hexBytes("F0 01 2D 03 F7"));
    Midi::resetReceiveState();
    QCoreApplication::processEvents();
    // Only the first message was shown; the second was dropped by the reset.
    QCOMPARE(bench.messages.size(), 1);
}

void SysexDispatchTest::messagesOfAnotherMakerOrFamilyAreIgnored_data()
{
    QTest::addColumn<QByteArray>("message");
    // Each row differs from an accepted message in one place: maker, device, the family or maker
    // of an identity reply, or a request instead of a reply.
    QTest::newRow("another maker's short message") << hexBytes("F0 41 10 02 F7");
    QTest::newRow("another maker, command 03") << hexBytes("F0 43 10 03 00 01 F7");
    QTest::newRow("another device of the maker") << hexBytes("F0 01 2E 03 F7");
    QTest::newRow("identity reply of another family")
        << hexBytes("F0 7E 00 06 02 01 10 00 00 00 10 00 01 00 F7");
    QTest::newRow("identity reply of another maker")
        << hexBytes("F0 7E 00 06 02 41 2D 00 00 00 10 00 01 00 F7");
    QTest::newRow("identity request") << hexBytes("F0 7E 7F 06 01 F7");
    QTest::newRow("another maker's dump length")
        << QByteArray(hexBytes("F0 41 10 03") + QByteArray(1171, 1) + hexBytes("F7"));
}

void SysexDispatchTest::messagesOfAnotherMakerOrFamilyAreIgnored()
{
    QFETCH(QByteArray, message);
    MidiTestBench bench;
    QSignalSpy status(&MidiEvents::instance(), &MidiEvents::setupStatusChanged);
    QSignalSpy lamp(&MidiEvents::instance(), &MidiEvents::onlineChanged);
    const QByteArray edit = EditBuffer->Data;
    BankListSlots::ExchangeEchoExpected = true;

    Midi::SysexFilter(message);
    // Lets deferred warnings run, so an empty messages list really means none.
    QCoreApplication::processEvents();

    QVERIFY(status.isEmpty());
    QVERIFY(lamp.isEmpty());
    QVERIFY(bench.messages.isEmpty());
    QCOMPARE(EditBuffer->Data, edit);
    QVERIFY(BankListSlots::ExchangeEchoExpected); // left for the instrument's own answer
}

void SysexDispatchTest::exchangeEchoIsSwallowedOnce()
{
    MidiTestBench bench;
    BankListSlots::ExchangeEchoExpected = true;
    const QByteArray dump = ProgramDumps::Format_Program_Edit(MidiTestBench::programData(8));
    const QByteArray before = EditBuffer->Data;
    // The first dump is taken as the echo: it is not loaded, and the flag is cleared.
    Midi::SysexFilter(dump);
    QCOMPARE(EditBuffer->Data, before);
    QVERIFY(!BankListSlots::ExchangeEchoExpected);
    // The same dump sent again loads normally.
    Midi::SysexFilter(dump);
    QCOMPARE(EditBuffer->Data, MidiTestBench::programData(8));
}

void SysexDispatchTest::globalDumpSetsOnLineAndTellsOnlyAnOpenedSetupWindow()
{
    MidiTestBench bench;
    QSignalSpy status(&MidiEvents::instance(), &MidiEvents::setupStatusChanged);
    QSignalSpy dump(&MidiEvents::instance(), &MidiEvents::globalDumpReceived);
    QSignalSpy online(&MidiEvents::instance(), &MidiEvents::onlineChanged);
    // F0 01 2D 0F, then 42 data bytes and F7, for 47 bytes in all.
    const QByteArray message = hexBytes("F0 01 2D 0F") + QByteArray(42, 1) + char(0xF7);

    Midi::SysexFilter(message);
    // No status is sent while the setup window is not marked opened.
    QVERIFY(status.isEmpty());
    // The instrument answered: it is on line (despite the flag's name).
    QVERIFY(SharedState::offline);
    QCOMPARE(online.size(), 1);
    QCOMPARE(online.at(0).at(0).toBool(), true);
    // With the setup window marked opened, the same message gives the status text.
    Midi::MidiSetupOpened = 1;
    Midi::SysexFilter(message);
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("TARVEN INSTRUMENTS:  Zevivav 6 ON-LINE"));
    // The dump signal fires for both messages and carries each whole message.
    QCOMPARE(dump.size(), 2);
    QCOMPARE(dump.at(0).at(0).toByteArray(), message);
    // The second reply sends no second lamp signal.
    QCOMPARE(online.size(), 1);
}

void SysexDispatchTest::pollAsksForTheGlobalDump()
{
    MidiTestBench bench;
    QSignalSpy status(&MidiEvents::instance(), &MidiEvents::setupStatusChanged);
    SharedState::offline = true;
    // Poll reports not connected, clears the flag and sends the global request; a global dump in
    // reply sets the flag again, as the test above shows.
    Midi::Poll();
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Not Connected"));
    QVERIFY(!SharedState::offline);
    QCOMPARE(bench.sent, QList<QByteArray> {hexBytes("F0 01 2D 0E F7")});
}

QTEST_GUILESS_MAIN(SysexDispatchTest)
#include "tst_sysex_dispatch.moc"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/core/ParameterChange.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/ports/MidiPorts.h"
#include "midi/ports/PortClient.h"
#include "midi/ports/PortNames.h"
#include "model/AppGlobals.h"
#include "support/ByteList.h"
#include "support/EndToEndSession.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

// The editor's MIDI layer on a real JACK server with the test instrument
// running as a program of its own: the port layer finds it by name, requests
// round-trip, and changes travel both ways without echo.
class PortsOnJackTest : public QObject {
    Q_OBJECT

private:
    EndToEndSession session;
    EmulatorProcess &emulator = session.emulator;
    QList<QByteArray> &received = session.received;

private slots:
    void initTestCase()
    {
        ZV_REQUIRE_JACK();
        QVERIFY2(session.start(), session.failure());
        QVERIFY2(session.connect(Midi::SysexFilter, Midi::Poll), session.failure());
    }

    void cleanupTestCase()
    {
        session.stop();
    }

    void autoSearchFindsTheInstrumentByNameAndPollIsAnswered()
    {
        QTRY_VERIFY_WITH_TIMEOUT(PortNames::isInstrumentPort(Midi::InstrumentOutName), 5000);
        QVERIFY(PortNames::isInstrumentPort(Midi::InstrumentInName));
        QTRY_VERIFY_WITH_TIMEOUT(emulator.logged("recv F0 01 2D 0E F7"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
        QCOMPARE(received.first().size(), 47);
        QVERIFY(received.first().startsWith(bytes({0xF0, 0x01, 0x2D, 0x0F})));
    }

    void editBufferDumpArrivesWholeAndPutsTheEditorOnLine()
    {
        received.clear();
        SharedState::EditBuffer->Data[59] = char(17);
        QVERIFY(MidiWire::send(bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7})));
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
        QCOMPARE(received.first().size(), 1176);
        QVERIFY(SharedState::offline); // on-line, despite the name
        QCOMPARE(SharedState::EditBuffer->Data.at(59), '\0'); // the emulator's empty edit buffer
    }

    void knobChangeGoesOutAsFourControlChanges()
    {
        ParameterChange::SendParamChange(0, 59, 10, 88, 200, true);
        QTRY_VERIFY_WITH_TIMEOUT(emulator.logged("recv B0 63 00\nrecv B0 62 58\nrecv B0 06 01\nrecv B0 26 48"), 5000);
    }

    void instrumentNrpnChangesTheEditBufferWithoutEcho()
    {
        const qsizetype receivedBefore = emulator.log().count("recv ");
        emulator.command("nrpn 88 100");
        QTRY_COMPARE_WITH_TIMEOUT(quint8(SharedState::EditBuffer->Data.at(59)), quint8(100), 5000);
        emulator.command("clock 1"); // a message that comes back after anything echoed
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty() && received.last() == bytes({0xF8}), 5000);
        QCOMPARE(emulator.log().count("recv "), receivedBefore); // nothing went back
    }

    // The bank store's copy is not what this instrument plays: its edit
    // buffer is asked for and shown.
    void programSelectedOnTheInstrumentShowsTheInstrumentsSound()
    {
        const QByteArray stored = SharedState::BankPrograms[2][5]->Data;
        QVERIFY(stored.at(59) != '\0');
        const qsizetype from = emulator.log().size();
        received.clear();
        emulator.command("program 2 5");
        QTRY_VERIFY_WITH_TIMEOUT(emulator.log().mid(from).contains("recv F0 01 2D 06 F7"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty() && received.last().size() == 1176, 5000);
        QVERIFY(SharedState::offline); // on-line again, despite the name
        QCOMPARE(SharedState::EditBuffer->Data.at(59), '\0'); // the emulator's empty slot
        received.clear();
    }

    void instrumentMessagesArriveWholeAndInOrder()
    {
        received.clear();
        emulator.command("nrpn 320 1");
        emulator.command("clock 1");
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 5, 5000);
        QCOMPARE(received, (QList<QByteArray>{bytes({0xB0, 0x63, 0x02}), bytes({0xB0, 0x62, 0x40}),
                                              bytes({0xB0, 0x06, 0x00}), bytes({0xB0, 0x26, 0x01}), bytes({0xF8})}));
    }

    // JACK events reach the editor one by one, as sent: an unfinished sysex
    // holds back nothing, and real-time bytes inside a dump stay where they are.
    void eventsArriveAsTheyWereSentWithoutJoining()
    {
        received.clear();
        emulator.command("raw F0 41 10 02");
        emulator.command("nrpn 320 1");
        emulator.command("raw F0 41 10 F8 02");
        emulator.command("raw F7");
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 7, 5000);
        QCOMPARE(received, (QList<QByteArray>{bytes({0xF0, 0x41, 0x10, 0x02}), bytes({0xB0, 0x63, 0x02}),
                                              bytes({0xB0, 0x62, 0x40}), bytes({0xB0, 0x06, 0x00}),
                                              bytes({0xB0, 0x26, 0x01}), bytes({0xF0, 0x41, 0x10, 0xF8, 0x02}),
                                              bytes({0xF7})}));
    }

    // Last: the port layer is stopped and started again as at quit and the next start.
    void settingsFileReopensTheSamePortsByNameAfterARestart()
    {
        const QString in = Midi::InstrumentInName;
        const QString out = Midi::InstrumentOutName;
        QVERIFY(PortNames::isInstrumentPort(in));
        QVERIFY(PortNames::isInstrumentPort(out));
        MidiPorts::KillMIDI();

        QFile file(AppGlobals::ApplicationFolder + QStringLiteral("kwlvevp6.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\\r?\\n"));
        if (lines.last().isEmpty())
            lines.removeLast(); // after the closing line break
        QCOMPARE(lines.size(), 10);
        QVERIFY(lines.contains(in));
        QVERIFY(lines.contains(out));

        Midi::InstrumentInName.clear();
        Midi::InstrumentOutName.clear();
        Midi::InstrumentInPort = -1;
        Midi::InstrumentOutPort = -1;
        MidiPorts::Initialize_MIDI(PortClient::create());
        QCOMPARE(Midi::InstrumentInName, in);
        QCOMPARE(Midi::InstrumentOutName, out);
        QVERIFY(Midi::InstrumentInPort >= 0);
        QVERIFY(Midi::InstrumentOutPort >= 0);

        // The request goes once the server carries both new connections;
        // on a loaded machine that, and the answer, take their time.
        MidiPortBackend *client = MidiPorts::client();
        QVERIFY(client);
        QTRY_VERIFY_WITH_TIMEOUT(client->outputConnected() && client->inputConnected(MidiInputRole::Instrument), 10000);
        received.clear();
        QVERIFY(MidiWire::send(bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7})));
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 10000);
        QVERIFY(received.first().startsWith(bytes({0xF0, 0x01, 0x2D, 0x0F})));
    }
};

QTEST_GUILESS_MAIN(PortsOnJackTest)
#include "tst_ports_jack.moc"

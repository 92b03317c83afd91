#include "app/core/Declaration_Module.h"
#include "app/core/Declarations.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/MidiSend.h"
#include "midi/core/MidiWire.h"
#include "midi/core/ModuleNew.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/core/ReceiveFilter.h"
#include "midi/ports/MIDI_Port_Module.h"
#include "midi/ports/PortNames.h"
#include "midi/ports/RtMidiBackend.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

}

// The editor's MIDI layer on a real JACK server with the test instrument
// running as a program of its own: the port layer finds it by name, requests
// round-trip, and changes travel both ways without echo.
class PortsOnJackTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment::TemporaryHome> home;
    std::unique_ptr<MidiTestBench> bench;
    QProcess emulator;
    QByteArray emulatorLog;
    QList<QByteArray> received;

    void command(const QByteArray &line) { emulator.write(line + '\n'); }

    bool emulatorLogged(const QByteArray &line)
    {
        emulatorLog += emulator.readAllStandardOutput();
        return emulatorLog.contains(line + '\n');
    }

private slots:
    void initTestCase()
    {
        qputenv("ZEVIVAV6_MIDI_API", "jack");
        qputenv("JACK_NO_START_SERVER", "1");
        if (!RtMidiBackend::create())
            QSKIP("no JACK server reachable: run the tests through ./test or tools/jack-session");
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        Declarations::App_App_Path = home->path() + QLatin1Char('/');

        emulator.setProgram(QStringLiteral(ZEVIVAV6_BINARY_DIR "/zevivav-emulator"));
        emulator.setArguments({QStringLiteral("--api"), QStringLiteral("jack")});
        emulator.start();
        QVERIFY2(emulator.waitForStarted(), qPrintable(emulator.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(emulatorLogged("ready"), 10000);

        bench = std::make_unique<MidiTestBench>();
        MIDI_Port_Module::setReceiver([this](const QByteArray &m) {
            received.append(m);
            MIDI_Module::SysexFilter(m);
        });
        MIDI_Port_Module::setPoll(MIDI_Module::Poll);
        MIDI_Port_Module::Initialize_MIDI(RtMidiBackend::create());
    }

    void cleanupTestCase()
    {
        MIDI_Port_Module::KillMIDI();
        bench.reset();
        if (emulator.state() != QProcess::NotRunning) {
            emulator.closeWriteChannel(); // the emulator quits when its input ends
            if (!emulator.waitForFinished(5000))
                emulator.kill();
        }
    }

    void autoSearchFindsTheInstrumentByNameAndPollIsAnswered()
    {
        QTRY_VERIFY_WITH_TIMEOUT(PortNames::isInstrumentPort(MIDI_Module::MIDI_OUT_STRING), 5000);
        QVERIFY(PortNames::isInstrumentPort(MIDI_Module::MIDI_IN_STRING));
        QTRY_VERIFY_WITH_TIMEOUT(emulatorLogged("recv F0 01 2D 0E F7"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
        QCOMPARE(received.first().size(), 47);
        QVERIFY(received.first().startsWith(bytes({0xF0, 0x01, 0x2D, 0x0F})));
    }

    void editBufferDumpArrivesWholeAndPutsTheEditorOnLine()
    {
        received.clear();
        Declaration_Module::EVL_EDIT->Data[59] = char(17);
        QVERIFY(MidiWire::send(bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7})));
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
        QCOMPARE(received.first().size(), 1176);
        QVERIFY(Declaration_Module::offline); // on-line, despite the name
        QCOMPARE(Declaration_Module::EVL_EDIT->Data.at(59), '\0'); // the emulator's empty edit buffer
    }

    void knobChangeGoesOutAsFourControlChanges()
    {
        ModuleNew::SendParamChange(0, 59, 10, 88, 200, true);
        QTRY_VERIFY_WITH_TIMEOUT(emulatorLogged("recv B0 63 00\nrecv B0 62 58\nrecv B0 06 01\nrecv B0 26 48"), 5000);
    }

    void instrumentNrpnChangesTheEditBufferWithoutEcho()
    {
        emulatorLog += emulator.readAllStandardOutput();
        const qsizetype receivedBefore = emulatorLog.count("recv ");
        command("nrpn 88 100");
        QTRY_COMPARE_WITH_TIMEOUT(quint8(Declaration_Module::EVL_EDIT->Data.at(59)), quint8(100), 5000);
        command("clock 1"); // a message that comes back after anything echoed
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty() && received.last() == bytes({0xF8}), 5000);
        emulatorLog += emulator.readAllStandardOutput();
        QCOMPARE(emulatorLog.count("recv "), receivedBefore); // nothing went back
    }

    void programSelectedOnTheInstrumentIsLoaded()
    {
        command("program 2 5");
        QTRY_VERIFY_WITH_TIMEOUT(Declaration_Module::EVL_EDIT->Data == Declaration_Module::EVL_PROG[2][5]->Data, 5000);
    }

    void instrumentMessagesArriveWholeAndInOrder()
    {
        received.clear();
        command("nrpn 320 1");
        command("clock 1");
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 5, 5000);
        QCOMPARE(received, (QList<QByteArray>{bytes({0xB0, 0x63, 0x02}), bytes({0xB0, 0x62, 0x40}),
                                              bytes({0xB0, 0x06, 0x00}), bytes({0xB0, 0x26, 0x01}), bytes({0xF8})}));
    }

    // Last: the port layer is stopped and started again as at quit and the next start.
    void settingsFileReopensTheSamePortsByNameAfterARestart()
    {
        const QString in = MIDI_Module::MIDI_IN_STRING;
        const QString out = MIDI_Module::MIDI_OUT_STRING;
        QVERIFY(PortNames::isInstrumentPort(in));
        QVERIFY(PortNames::isInstrumentPort(out));
        MIDI_Port_Module::KillMIDI();

        QFile file(Declarations::App_App_Path + QStringLiteral("kwlvevp6.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\\r?\\n"));
        if (lines.last().isEmpty())
            lines.removeLast(); // after the closing line break
        QCOMPARE(lines.size(), 10);
        QVERIFY(lines.contains(in));
        QVERIFY(lines.contains(out));

        MIDI_Module::MIDI_IN_STRING.clear();
        MIDI_Module::MIDI_OUT_STRING.clear();
        MIDI_Module::MIDI_IN_NUMBER = -1;
        MIDI_Module::MIDI_OUT_NUMBER = -1;
        MIDI_Port_Module::Initialize_MIDI(RtMidiBackend::create());
        QCOMPARE(MIDI_Module::MIDI_IN_STRING, in);
        QCOMPARE(MIDI_Module::MIDI_OUT_STRING, out);
        QVERIFY(MIDI_Module::MIDI_IN_NUMBER >= 0);
        QVERIFY(MIDI_Module::MIDI_OUT_NUMBER >= 0);

        received.clear();
        QVERIFY(MidiWire::send(bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7})));
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
        QVERIFY(received.first().startsWith(bytes({0xF0, 0x01, 0x2D, 0x0F})));
    }
};

QTEST_GUILESS_MAIN(PortsOnJackTest)
#include "tst_ports_jack.moc"

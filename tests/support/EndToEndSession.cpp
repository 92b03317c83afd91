/*
 * Drives an end-to-end test against the instrument program. The constructor points the application
 * folder at the temporary home. start launches the instrument and waits for its "ready" line
 * before building the MIDI bench, and connect opens the editor's ports and waits until they reach
 * the instrument's. stop undoes these steps in reverse order. A step that fails stores its reason
 * through fail and returns false, so the test can report failure().
 */
#include "support/EndToEndSession.h"

#include "midi/core/Midi.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/ports/MidiPorts.h"
#include "midi/ports/PortClient.h"
#include "midi/ports/PortNames.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"

#include <QTest>

EndToEndSession::EndToEndSession()
{
    AppGlobals::ApplicationFolder = home.path() + QLatin1Char('/');
}

EndToEndSession::~EndToEndSession()
{
    stop();
}

bool EndToEndSession::fail(const QByteArray &reason)
{
    m_failure = reason;
    return false;
}

bool EndToEndSession::start(const QStringList &arguments)
{
    if (!emulator.start(arguments))
        return fail("the test instrument did not start: " + emulator.errorString().toUtf8());
    if (!QTest::qWaitFor([this] { return emulator.logged("ready"); }, 10000))
        return fail("the test instrument did not get ready; its log:\n" + emulator.log());
    // The bench is created only once the instrument is ready.
    bench = std::make_unique<MidiTestBench>();
    // The instrument answers in real time: the receive path keeps the real clock.
    ParameterReceiver::instance().setClock({});
    return true;
}

bool EndToEndSession::connect(Handler handler, std::function<void()> poll)
{
    // Every message is appended to received before the test's handler sees it.
    MidiPorts::setReceiver([this, handler = std::move(handler)](const QByteArray &message) {
        received.append(message);
        if (handler)
            handler(message);
    });
    MidiPorts::setPoll(std::move(poll));
    MidiPorts::Initialize_MIDI(PortClient::create());
    // Set before the wait, so stop still closes the ports even when the wait below fails.
    m_connected = true;
    const bool found = QTest::qWaitFor(
        [] {
            return PortNames::isInstrumentPort(Midi::InstrumentOutName)
                && PortNames::isInstrumentPort(Midi::InstrumentInName);
        },
        5000);
    if (!found)
        return fail("the editor's ports did not reach the test instrument's");
    return true;
}

void EndToEndSession::stop()
{
    if (m_connected)
        MidiPorts::KillMIDI();
    m_connected = false;
    bench.reset();
    emulator.stop();
}

void EndToEndSession::instrumentCommand(const QByteArray &line)
{
    // The counter runs across every session in the process, so each echo line is unique and an
    // older "done" line cannot end the wait early.
    static int serial = 0;
    const QByteArray echo = "echo done " + QByteArray::number(++serial);
    emulator.command(line);
    emulator.command(echo);
    // Fails and returns from the test after ten seconds without the echo.
    QTRY_VERIFY_WITH_TIMEOUT(emulator.logged(echo), 10000);
}

bool EndToEndSession::instrumentHolds(const QByteArray &data)
{
    // Only log text written after this point counts, so an earlier dump cannot answer this
    // request.
    const qsizetype from = emulator.log().size();
    const QByteArray dump = ProgramDumps::Format_Program_Edit(data);
    // Any edit-buffer dump it sends starts with the same four bytes.
    const QByteArray anyReply = "sent " + dump.left(4).toHex(' ').toUpper() + ' ';
    const QByteArray expected = "sent " + dump.toHex(' ').toUpper() + '\n';
    emulator.command("edit");
    // Waits up to two seconds for any edit-buffer dump. Returns false when none comes, and
    // otherwise reports whether that dump matches `data` exactly, in uppercase hex with spaces.
    if (!QTest::qWaitFor([&] { return emulator.log().indexOf(anyReply, from) >= 0; }, 2000))
        return false;
    return emulator.log().indexOf(expected, from) >= 0;
}

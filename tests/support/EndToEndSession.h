#pragma once

#include "support/EmulatorProcess.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Skips the whole test when no JACK server is reachable.
#define ZV_REQUIRE_JACK()                                                                         \
    do {                                                                                          \
        if (!EmulatorProcess::useJack())                                                          \
            QSKIP("no JACK server reachable: run the tests through ./test or tools/jack-session"); \
    } while (false)

// What every end-to-end test starts from: a temporary home that is also the
// application folder, the test instrument running as a program of its own
// on the JACK server, a fresh MIDI state, and the editor's ports connected
// to the instrument's. Every message the editor receives is kept in
// `received` before it goes on to the test's handler.
class EndToEndSession {
public:
    using Handler = std::function<void(const QByteArray &message)>;

    // Makes the home.
    EndToEndSession();
    ~EndToEndSession();
    EndToEndSession(const EndToEndSession &) = delete;
    EndToEndSession &operator=(const EndToEndSession &) = delete;

    // Starts the instrument with the arguments and waits until it is ready,
    // then makes the fresh MIDI state. False with the
    // reason in failure() when a step did not complete.
    bool start(const QStringList &arguments = {});
    // Opens the editor's ports with the handler and the port layer's poll,
    // and waits until both are the instrument's.
    bool connect(Handler handler, std::function<void()> poll = {});
    // Closes the ports, drops the MIDI state and ends the instrument.
    void stop();
    const char *failure() const { return m_failure.constData(); }

    // Runs an instrument command and waits until it has been carried out.
    void instrumentCommand(const QByteArray &line);
    // Asks the instrument for its edit buffer; true when it holds `data`.
    bool instrumentHolds(const QByteArray &data);

    TestEnvironment::TemporaryHome home;
    std::unique_ptr<MidiTestBench> bench;
    EmulatorProcess emulator;
    QList<QByteArray> received;

private:
    bool fail(const QByteArray &reason);

    QByteArray m_failure;
    bool m_connected = false;
};

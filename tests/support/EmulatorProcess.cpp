/*
 * Runs the test instrument as a child process on JACK. start launches it with "--api jack" ahead
 * of the caller's arguments, command writes lines to its standard input, and log appends its
 * standard output so that logged can search all of it.
 */
#include "support/EmulatorProcess.h"

#include "midi/ports/PortClient.h"

bool EmulatorProcess::useJack()
{
    qputenv("ZEVIVAV6_MIDI_API", "jack");
    qputenv("JACK_NO_START_SERVER", "1");
    // Because the client is told not to start a server, creating the port client only succeeds
    // when a server is already running.
    return PortClient::create() != nullptr;
}

EmulatorProcess::~EmulatorProcess()
{
    stop();
}

bool EmulatorProcess::start(const QStringList &arguments)
{
    m_process.setProgram(QStringLiteral(ZEVIVAV6_BINARY_DIR "/zevivav-emulator"));
    m_process.setArguments(QStringList{QStringLiteral("--api"), QStringLiteral("jack")} + arguments);
    m_process.start();
    return m_process.waitForStarted();
}

void EmulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel(); // the emulator quits when its input ends
    // Allows five seconds for the instrument to quit on its own, then kills it.
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

void EmulatorProcess::command(const QByteArray &line)
{
    m_process.write(line + '\n');
}

const QByteArray &EmulatorProcess::log()
{
    // The output is drained as it is read, so it is appended to m_log. Output becomes visible only
    // when log() is called, directly or through logged().
    m_log += m_process.readAllStandardOutput();
    return m_log;
}

bool EmulatorProcess::logged(const QByteArray &line)
{
    // The appended newline means the line must end where a logged line ends.
    return log().contains(line + '\n');
}

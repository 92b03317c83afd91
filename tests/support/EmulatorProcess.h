#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// The test instrument running as a program of its own on the JACK server,
// driven through its input and heard through the log it writes.
class EmulatorProcess {
public:
    // Points the port layer at JACK without starting a server; false when none is reachable.
    static bool useJack();

    EmulatorProcess() = default;
    ~EmulatorProcess();
    EmulatorProcess(const EmulatorProcess &) = delete;
    EmulatorProcess &operator=(const EmulatorProcess &) = delete;

    // Starts it on JACK with the extra arguments; false when it did not start (see errorString()).
    bool start(const QStringList &arguments = {});
    QString errorString() const { return m_process.errorString(); }
    // Ends its input, which makes it quit.
    void stop();

    void command(const QByteArray &line);
    // Everything it logged so far.
    const QByteArray &log();
    // Whether it logged the line (or run of lines).
    bool logged(const QByteArray &line);

private:
    QProcess m_process;
    QByteArray m_log;
};

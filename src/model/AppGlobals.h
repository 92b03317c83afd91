#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Start-up constants, the application folder and the re-entry guard.
namespace AppGlobals {

extern QString ApplicationFolder; // the application folder, with its trailing separator
extern QString NewLine;
extern QByteArray SysexHeader;     // F0 01 2D, set at start-up
extern bool IsMac;
extern bool NoEcho;           // set while the system itself pushes values: nothing is echoed
extern bool SysexSentWhole;
extern QStringList SettingsLines;      // lines of the main settings file as last read

// Sets NoEcho for its lifetime and restores the value it found.
class NoEchoGuard {
public:
    NoEchoGuard() : m_previous(NoEcho) { NoEcho = true; }
    ~NoEchoGuard() { NoEcho = m_previous; }
    NoEchoGuard(const NoEchoGuard &) = delete;
    NoEchoGuard &operator=(const NoEchoGuard &) = delete;

private:
    bool m_previous;
};

// The values that change while the application runs back to their start
// values (the folder, line end and platform found at start-up stay).
void reset();

}

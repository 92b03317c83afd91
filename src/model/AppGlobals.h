#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Start-up constants, the application folder and the re-entry guard.
namespace Declarations {

extern QString App_App_Path; // the application folder, with its trailing separator
extern QString NL;
extern QByteArray QHEAD;     // F0 01 2D, set at start-up
extern bool MACX;
extern bool GONOT;           // set while the system itself pushes values: nothing is echoed
extern bool XP_ON;
extern QStringList ssA;      // lines of the main settings file as last read

// Sets GONOT for its lifetime and restores the value it found.
class GonotGuard {
public:
    GonotGuard() : m_previous(GONOT) { GONOT = true; }
    ~GonotGuard() { GONOT = m_previous; }
    GonotGuard(const GonotGuard &) = delete;
    GonotGuard &operator=(const GonotGuard &) = delete;

private:
    bool m_previous;
};

// The values that change while the application runs back to their start
// values (the folder, line end and platform found at start-up stay).
void reset();

}

#pragma once

#include <QObject>

class Program;

// What the windows must redraw when the edit buffer changes: one byte, or
// the whole program. Emitted by the program's display operations.
class ProgramEvents : public QObject {
    Q_OBJECT

public:
    static ProgramEvents &instance();

signals:
    // One byte changed; its control and group panel show the value.
    void parameterChanged(int byte, int value);
    // The whole program is shown again (the re-entry guard is set meanwhile).
    void programShown(Program *program);

private:
    ProgramEvents() = default;
};

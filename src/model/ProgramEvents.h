#pragma once

#include <QObject>

// What the windows must redraw when the edit buffer changes: one byte, or
// the whole program. Emitted by the program's display operations.
class ProgramEvents : public QObject {
    Q_OBJECT

public:
    static ProgramEvents &instance();

signals:
    // One byte changed; its control and group panel show the value.
    void parameterChanged(int byte, int value);
    // The edit buffer is shown again as a whole (the re-entry guard is set meanwhile).
    void programShown();

private:
    ProgramEvents() = default;
};

#pragma once

#include "support/MidiTestBench.h"

// MidiTestBench plus what the menus, the keyboard piano and the dialogs
// read: an undo history, category names, an empty program clipboard, the
// piano at its start values and no window openers.
class MenusTestState : public MidiTestBench {
public:
    MenusTestState();
    ~MenusTestState();

    // Openers installed under each name record their name and argument here.
    QStringList opened;
    void recordOpener(const QString &name);
};

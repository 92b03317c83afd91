#pragma once

#include <QWidget>

class PanelButton;

// The page tabs "BANKS", "VOICE" and "SEQUENCER" under the display. Each
// tab hands its command number to the editor's command dispatcher.
class PageTabs : public QWidget {
    Q_OBJECT

public:
    explicit PageTabs(QWidget *parent);

    PanelButton *BUTB = nullptr;  // "BANKS", command 99
    PanelButton *BUT0 = nullptr;  // "VOICE", command 1000
    PanelButton *BUT5 = nullptr;  // "SEQUENCER", command 991
};

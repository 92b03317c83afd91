#pragma once

#include <QWidget>

class KwlBut;

// The page tabs "BANKS", "VOICE" and "SEQUENCER" under the display. Each
// tab hands its command number to the editor's command dispatcher.
class ParBar : public QWidget {
    Q_OBJECT

public:
    explicit ParBar(QWidget *parent);

    KwlBut *BUTB = nullptr;  // "BANKS", command 99
    KwlBut *BUT0 = nullptr;  // "VOICE", command 1000
    KwlBut *BUT5 = nullptr;  // "SEQUENCER", command 991
};

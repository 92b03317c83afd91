#pragma once

#include <QWidget>

class QAbstractButton;

// The page tabs "BANKS", "VOICE" and "SEQUENCER" under the display. Each
// tab hands its command number to the editor's command dispatcher.
class ParBar : public QWidget {
    Q_OBJECT

public:
    explicit ParBar(QWidget *parent);

    QAbstractButton *BUTB = nullptr;  // "BANKS", command 99
    QAbstractButton *BUT0 = nullptr;  // "VOICE", command 1000
    QAbstractButton *BUT5 = nullptr;  // "SEQUENCER", command 991
};

#pragma once

#include <QWidget>

class QLabel;

// The small floating window that names each program while the bank manager
// writes several into the instrument. It exists only during such a write.
class WriteStatusWindow : public QWidget {
    Q_OBJECT

public:
    // The window, created centred over `parent` and shown when none exists.
    static WriteStatusWindow *get(QWidget *parent);
    // The window, or nullptr.
    static WriteStatusWindow *current();

    QLabel *StatusText = nullptr;

private:
    explicit WriteStatusWindow(QWidget *parent);
};

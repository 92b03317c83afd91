#pragma once

#include <QWidget>

template <class Window>
class SingleWindow;
class QLabel;
class QPlainTextEdit;

// A help window on setting the instrument's globals from its own panel. The
// text can be edited but is never kept: each new window shows it afresh.
class Global_Setup : public QWidget {
    Q_OBJECT

public:
    // The open window, or a new one.
    static Global_Setup *instance();

    QLabel *StaticText1 = nullptr;
    QPlainTextEdit *EditField1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SingleWindow<Global_Setup>;
    Global_Setup();
};

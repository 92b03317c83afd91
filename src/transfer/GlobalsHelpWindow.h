#pragma once

#include <QWidget>

template <class Window>
class SingleWindow;
class QLabel;
class QPlainTextEdit;

// A help window on setting the instrument's globals from its own panel. The
// text can be edited but is never kept: each new window shows it afresh.
class GlobalsHelpWindow : public QWidget {
    Q_OBJECT

public:
    // The open window, or a new one.
    static GlobalsHelpWindow *instance();

    QLabel *StaticText1 = nullptr;
    QPlainTextEdit *EditField1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SingleWindow<GlobalsHelpWindow>;
    GlobalsHelpWindow();
};

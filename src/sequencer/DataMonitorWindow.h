#pragma once

#include <QTimer>
#include <QWidget>

template <class Window>
class SingleWindow;
class Program;
class QPushButton;
class QTableWidget;

// The data monitor: bytes 398-1023 of a program beside their parameter-table
// entries, and the edit-buffer request, once ("Request") or every second
// while sensing is on. Destroyed when closed.
class DataMonitorWindow : public QWidget {
    Q_OBJECT

public:
    static DataMonitorWindow *instance();
    // The open window, or none.
    static DataMonitorWindow *existing();
    // Quit work.
    static void destroy();

    static constexpr int FirstByte = 398;
    static constexpr int LastByte = 1023;

    QTableWidget *const ListDS;
    QPushButton *const BevelButton1;
    QTimer Timer1;
    QPushButton *const BevelButton2;

    // Rebuilds the list from the program and the parameter table.
    void DispSq(const Program &program);

    void BevelButton1_Action();
    void Timer1_Action();
    void BevelButton2_Action();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleWindow<DataMonitorWindow>;
    DataMonitorWindow();
};

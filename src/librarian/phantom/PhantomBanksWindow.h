#pragma once

#include "librarian/phantom/core/SentStatus.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class GridHeading;
class PanelButton;
class ProgramListGrid;
class QLabel;
class QLineEdit;
template <class Window> class SingleWindow;

// The "Phantom Program Banks" window: the bank list chooses the shown
// Phantom bank, the program list shows its 100 slots, auditions and
// renames them and takes programs dropped from the bank grids and the sound
// mutator. Closing it only hides it.
class PhantomBanksWindow : public QWidget {
    Q_OBJECT

public:
    // The window; the first call opens it: bank list file read, bank 0 shown.
    static PhantomBanksWindow *instance();
    // The window, or nullptr when it was never opened in this run.
    static PhantomBanksWindow *current();
    static void destroy();

    // Brings the main window to the front after EDIT; set by the set-up.
    static inline std::function<void()> showMainWindow;
    // Milliseconds for the status line; tests install their own clock.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_now = std::move(clock); }

    int lastRow = 0;

    // Holds the controls, below the menu bar.
    QWidget *body = nullptr;
    PanelButton *ButAdd = nullptr;
    PanelButton *ButEdit = nullptr;
    QLabel *StatusText = nullptr;
    GridHeading *pathHeading = nullptr;
    ProgramListGrid *pathList = nullptr;
    GridHeading *programHeading = nullptr;
    ProgramListGrid *BankGrid = nullptr;
    QLineEdit *NameEditor = nullptr;
    QTimer TimerStat;

    void pathList_Change(int row);
    // A press on a program-list cell (row -1 below the last row), before
    // the list selects it; true when the press is dealt with.
    bool BankGrid_CellClick(int row, int column, bool contextual);
    void BankGrid_DoubleClick();
    void BankGrid_CellTextChange(const QString &text);
    void BankGrid_CellLostFocus();
    // A drag with that tag dropped on the program list.
    void BankGrid_DropObject(const QString &tag);
    void BankGrid_ContextualMenu(QPoint at);
    void BankGrid_ContextualMenuAction(int tag);
    void TimerStat_Action(qint64 now);
    void ButAdd_Changed();
    void ButEdit_Changed();

    // Renames the current slot through the rename dialog (name and category).
    void renameCurrent();
    // The bank list selects the row again (a cancelled switch); no event.
    void selectBank(int bank);
    // The store changed: both lists show it again.
    void refresh();
    void ResizeMe();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleWindow<PhantomBanksWindow>;
    PhantomBanksWindow();

    // The program-list row under a point of the list; -1 below the last row.
    int programRowAt(QPoint at) const;
    void startRename(int row);
    bool filterProgramList(QEvent *event);

    SentStatus m_status;
    Clock m_now;
};

#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class GridHeading;
class ProgramListGrid;
class QLabel;
class QLineEdit;
class QPushButton;
template <class Window> class SingleWindow;

// The "Snapshots" window: the snapshot list, one row per entry, from which
// snapshots are sent, loaded into the editor, renamed, re-categorised,
// copied, pasted, saved, loaded and cleared. Closing it only hides it.
class SnapshotsWindow : public QWidget {
    Q_OBJECT

public:
    // The window, created (and listing every snapshot) when none exists.
    static SnapshotsWindow *instance();
    // The window, or nullptr before its first use.
    static SnapshotsWindow *current();
    // Destroys the window (at quit).
    static void destroy();

    // Brings the main window to the front after "Edit"; set by the set-up.
    static inline std::function<void()> showMainWindow;

    int CurSnap = -1;
    int lastrow = 0;

    GridHeading *Heading = nullptr;
    ProgramListGrid *SnGrid = nullptr;
    QPushButton *PushFile = nullptr;
    QLabel *StatusText = nullptr;
    QPushButton *PushEdit = nullptr;
    QPushButton *PushSend = nullptr;
    QLineEdit *NameEditor = nullptr;
    QTimer TimerStat;

    // Shows entry index in its row (rows follow the list).
    void SnapList(int index);
    // The texts of a cell as the grid shows them.
    QString cellText(int row, int column) const;

    bool SnGrid_CellClick(int row, int column, bool contextual);
    void SnGrid_Change(int row);
    void SnGrid_DoubleClick();
    void SnGrid_CellLostFocus();
    void SnGrid_ContextualMenu(int row, QPoint at);
    void PushFile_Action();
    void PushEdit_Action();
    void SendOne();
    void RenameOne(const QString &text);
    void ResizeMe();
    void mnuCopy();
    void mnuPaste();
    void mnuRename();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleWindow<SnapshotsWindow>;
    SnapshotsWindow();

    // The label of the entry CurSnap in the contextual menu, empty when it holds no program.
    QString menuLabel() const;
};

/*
 * Lists SnapshotList's programs in a grid of number, name, category and send columns, and acts on
 * the row held in CurSnap. Grid text comes from cellText on every paint, so a change to the list
 * needs only update() or setRows(). Mouse presses reach SnGrid_CellClick through an event filter
 * before the grid handles them: a click on the category cell sets a category, and a click on the
 * send cell sends the program. A double-click opens an inline name editor, the contextual menu
 * copies, pastes and renames through SharedState's copy buffer, and the File menu saves, loads or
 * clears the list.
 */
#include "librarian/SnapshotsWindow.h"

#include "app/core/SharedState.h"
#include "banks/panels/GridHeading.h"
#include "banks/panels/ProgramListGrid.h"
#include "files/FileOperations.h"
#include "files/core/SnapshotList.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/ProgramSenders.h"
#include "model/AppGlobals.h"
#include "programs/CommandDispatch.h"
#include "programs/RenameDialog.h"
#include "ui/AppFont.h"
#include "ui/ControlMenus.h"
#include "ui/KeyPianoInput.h"
#include "ui/SingleWindow.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

SingleWindow<SnapshotsWindow> &theWindow()
{
    // Created on first use: instance() makes the window, current() only looks for it, and
    // destroy() tears it down.
    static SingleWindow<SnapshotsWindow> single(SingleWindow<SnapshotsWindow>::Hide);
    return single;
}

// Layout in pixels: the heading sits 27 below the top with the grid under it, leaving 14 at the
// bottom.
constexpr int GridLeft = 8;
constexpr int GridTop = 27;
constexpr int HeadingHeight = 20;
constexpr int BottomMargin = 14;
// Column indices; column 0 is the number.
constexpr int NameColumn = 1;
constexpr int CategoryColumn = 2;
constexpr int SendColumn = 3;
// Tags stored in each QAction's data to tell which item was chosen.
enum MenuTag { CopyTag = 1, PasteTag = 2, RenameTag = 3 };
enum FileTag { SaveTag = 1, LoadTag = 2, ClearTag = 3 };

QPushButton *button(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *result = new QPushButton(text, parent);
    result->setGeometry(rect);
    result->setFont(AppFont::systemFont(11));
    result->setFocusPolicy(Qt::NoFocus);
    return result;
}

QString threeDigits(int value)
{
    // Zero-padded to at least three digits: 7 gives 007, while 1234 stays 1234.
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

}

SnapshotsWindow *SnapshotsWindow::instance()
{
    return theWindow().get();
}

SnapshotsWindow *SnapshotsWindow::current()
{
    return theWindow().existing();
}

void SnapshotsWindow::destroy()
{
    theWindow().destroy();
}

SnapshotsWindow::SnapshotsWindow() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Snapshots"));
    // The width is fixed at 387; only the height can change, from 312 up.
    setMinimumSize(387, 312);
    setMaximumSize(387, 32000);
    resize(387, 389);

    const GridSettings settings = GridSettings::snapshots();
    Heading = new GridHeading({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"),
                               QStringLiteral("Send")},
                              settings, this);
    Heading->setGeometry(GridLeft, GridTop, 371, HeadingHeight);
    SnGrid = new ProgramListGrid(settings, this);
    SnGrid->setGeometry(GridLeft, GridTop + HeadingHeight, 371, 355 - HeadingHeight);
    SnGrid->setCaptions([this](int row, int column) { return cellText(row, column); });
    // The filter sees presses before the grid does.
    SnGrid->installEventFilter(this);
    connect(SnGrid, &ProgramListGrid::ValueChanged, this, &SnapshotsWindow::SnGrid_Change);
    connect(SnGrid, &ProgramListGrid::mouse_DoubleClick, this, &SnapshotsWindow::SnGrid_DoubleClick);
    // Pop_Menu gives grid coordinates, so they are mapped to the screen before the menu opens.
    connect(SnGrid, &ProgramListGrid::Pop_Menu, this,
            [this](int row, int, int x, int y) { SnGrid_ContextualMenu(row, SnGrid->mapToGlobal(QPoint(x, y))); });

    // A child of the grid, so its geometry is in grid coordinates, matching how SnGrid_DoubleClick
    // computes it.
    NameEditor = new QLineEdit(SnGrid);
    NameEditor->hide();
    // textEdited fires on typing but not on setText, so filling the editor renames nothing, while
    // each keystroke renames at once.
    connect(NameEditor, &QLineEdit::textEdited, this, &SnapshotsWindow::RenameOne);
    connect(NameEditor, &QLineEdit::editingFinished, this, &SnapshotsWindow::SnGrid_CellLostFocus);

    PushFile = button(this, QStringLiteral("File"), QRect(8, 3, 60, 18));
    StatusText = new QLabel(QStringLiteral("-"), this);
    StatusText->setGeometry(80, 1, 172, 20);
    StatusText->setFont(AppFont::systemFont(10));
    PushEdit = button(this, QStringLiteral("Edit"), QRect(256, 3, 56, 20));
    PushSend = button(this, QStringLiteral("Send"), QRect(322, 3, 56, 20));
    PushSend->setDefault(true);
    connect(PushFile, &QPushButton::clicked, this, &SnapshotsWindow::PushFile_Action);
    connect(PushEdit, &QPushButton::clicked, this, &SnapshotsWindow::PushEdit_Action);
    connect(PushSend, &QPushButton::clicked, this, &SnapshotsWindow::SendOne);

    // Clears the status one second after a send-column click; SendOne does not start the timer, so
    // its text stays.
    TimerStat.setSingleShot(true);
    TimerStat.setInterval(1000);
    connect(&TimerStat, &QTimer::timeout, this, [this] { StatusText->setText(QString()); });

    // Opening: every snapshot taken so far is listed.
    SharedState::SnapshotsOpened = 1;
    // -1 means no row has been picked yet, and SendOne refuses until one is.
    CurSnap = -1;
    SnGrid->setRows(SnapshotList::SnapshotCount);
}

QString SnapshotsWindow::cellText(int row, int column) const
{
    // Rows past either the count or the vector give empty text, which covers a count and vector
    // that are out of step.
    if (row < 0 || row >= SnapshotList::SnapshotCount || row >= static_cast<int>(SnapshotList::Snapshots.size()))
        return QString();
    Program *entry = SnapshotList::Snapshots[row].get();
    switch (column) {
    case 0:
        // Numbers are 1-based here, while the menu label shows CurSnap 0-based, so row 0 reads 1
        // in the grid and 000 in the menu.
        return QString::number(row + 1);
    case NameColumn:
        return entry ? entry->Name() : QString();
    case CategoryColumn:
        // The category shows only for programs whose OK() holds; the send column has no text.
        return entry && entry->OK() ? entry->Category() : QString();
    default:
        return QString();
    }
}

void SnapshotsWindow::SnapList(int index)
{
    // The row count is reset only when it differs and the index is below the count; otherwise the
    // grid just repaints.
    if (SnGrid->Rows() != SnapshotList::SnapshotCount && index < SnapshotList::SnapshotCount)
        SnGrid->setRows(SnapshotList::SnapshotCount);
    SnGrid->update();
}

// A press on a cell, before the grid selects its row; true when consumed.
bool SnapshotsWindow::SnGrid_CellClick(int row, int column, bool contextual)
{
    // Ignored while NoEcho is set, which includes during the send below, and for rows outside the
    // list.
    if (AppGlobals::NoEcho || row < 0 || row >= SnapshotList::SnapshotCount)
        return false;
    // CurSnap follows even a contextual press, so the menu acts on the pressed row.
    CurSnap = row;
    if (contextual)
        return true;
    Program *entry = SnapshotList::program(CurSnap);
    if (!entry)
        return false;
    // A negative result from SetCategory leaves the program's category unchanged.
    if (column == CategoryColumn) {
        const int category = CommandDispatch::SetCategory();
        if (category >= 0) {
            entry->SetCat(category);
            SnapList(CurSnap);
        }
    } else if (column == SendColumn) {
        // NoEcho is raised around the send, so presses that arrive meanwhile are ignored by the
        // check at the top.
        AppGlobals::NoEcho = true;
        TimerStat.start();
        StatusText->setText(QStringLiteral("Sent: ") + entry->Name());
        // Sent with SharedState::LiveEdit, unlike the Send and Edit buttons, which pass true.
        ProgramSenders::Send_Edit_Program(*entry, SharedState::LiveEdit);
        AppGlobals::NoEcho = false;
    }
    // Silence is set after any left click on a row that has a program. The false result lets the
    // grid go on to select the row.
    KeyboardPlaying::Set_Silence();
    return false;
}

void SnapshotsWindow::SnGrid_Change(int row)
{
    CurSnap = row;
}

void SnapshotsWindow::SnGrid_DoubleClick()
{
    const int row = SnGrid->Row();
    if (row < 0)
        return;
    CurSnap = row;
    Program *entry = SnapshotList::program(CurSnap);
    if (!entry)
        return;
    // lastrow lets SnGrid_CellLostFocus check that the edited row still exists.
    lastrow = row;
    const GridSettings &settings = SnGrid->settings();
    // The editor covers the name cell, starting after column 0: with RowHeight 16, row 12 and
    // TopIndex 10 it sits 32 pixels down.
    const int top = (row - SnGrid->TopIndex()) * settings.RowHeight;
    NameEditor->setGeometry(settings.ColWidth[0], top, settings.ColWidth[NameColumn], settings.RowHeight);
    NameEditor->setText(entry->Name());
    NameEditor->selectAll();
    NameEditor->show();
    NameEditor->setFocus();
}

void SnapshotsWindow::SnGrid_CellLostFocus()
{
    // An empty grid or a row past the end leaves the editor as it is.
    if (SnGrid->Rows() == 0 || lastrow >= SnGrid->Rows())
        return;
    NameEditor->hide();
    SnGrid->update();
}

void SnapshotsWindow::RenameOne(const QString &text)
{
    // Renames the grid's current row, not lastrow, on every keystroke.
    const int row = SnGrid->Row();
    if (row < 0)
        return;
    if (Program *entry = SnapshotList::program(row)) {
        entry->SetNameA(text);
        SnGrid->update();
    }
}

QString SnapshotsWindow::menuLabel() const
{
    // Empty when CurSnap has no program; the menu then shows plain Copy and Rename.
    const Program *entry = SnapshotList::program(CurSnap);
    return entry ? threeDigits(CurSnap) + QLatin1Char(' ') + entry->Name() : QString();
}

void SnapshotsWindow::SnGrid_ContextualMenu(int row, QPoint at)
{
    // Column 0 with contextual set to true only moves CurSnap to the pressed row.
    SnGrid_CellClick(row, 0, true);
    using namespace SharedState;
    const QString label = menuLabel();
    QString paste = QStringLiteral("Paste");
    // One copied program shows as Paste A, and three as Paste A...C, using the first and last
    // names; the last name is added only when the count fits the buffer.
    if (CopiedProgramCount >= 1 && !CopiedPrograms.empty() && CopiedPrograms[0]) {
        paste += QLatin1Char(' ') + CopiedPrograms[0]->Name();
        if (CopiedProgramCount > 1 && CopiedProgramCount <= static_cast<int>(CopiedPrograms.size()))
            paste += QStringLiteral("...") + CopiedPrograms[CopiedProgramCount - 1]->Name();
    }
    QMenu menu;
    menu.addAction(label.isEmpty() ? QStringLiteral("Copy") : QStringLiteral("Copy ") + label)->setData(CopyTag);
    menu.addAction(paste)->setData(PasteTag);
    menu.addAction(label.isEmpty() ? QStringLiteral("Rename") : QStringLiteral("Rename ") + label)
        ->setData(RenameTag);
    const QAction *chosen = ControlMenus::exec(menu, at);
    // Null when the menu is dismissed.
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case CopyTag:
        mnuCopy();
        break;
    case PasteTag:
        mnuPaste();
        break;
    case RenameTag:
        mnuRename();
        break;
    default:
        break;
    }
}

void SnapshotsWindow::mnuCopy()
{
    using namespace SharedState;
    const int row = SnGrid->Row();
    // Requires a program at CurSnap and a selected grid row, then copies the program at the grid
    // row.
    if (!SnapshotList::program(CurSnap) || row < 0)
        return;
    const Program *entry = SnapshotList::program(row);
    if (!entry)
        return;
    // A new Program filled by CopyFrom becomes the only counted entry; later buffer slots stay but
    // are no longer counted.
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(*entry);
    if (CopiedPrograms.empty())
        CopiedPrograms.resize(1);
    CopiedPrograms[0] = std::move(copy);
    CopiedProgramCount = 1;
}

void SnapshotsWindow::mnuPaste()
{
    using namespace SharedState;
    // Nothing is pasted when the first slot is empty, even if later slots are filled.
    if (CopiedPrograms.empty() || !CopiedPrograms[0])
        return;
    // Each counted, non-empty entry is added in order as a new snapshot, bounded by the buffer
    // size.
    const int count = std::min<int>(CopiedProgramCount, static_cast<int>(CopiedPrograms.size()));
    for (int i = 0; i < count; ++i)
        if (CopiedPrograms[i])
            SnapshotList::AddSnapShot(*CopiedPrograms[i]);
}

void SnapshotsWindow::mnuRename()
{
    // The rename dialog is given the snapshot row and the Snapshot location.
    if (const Program *entry = SnapshotList::program(CurSnap))
        RenameDialog::Set_Rename(*entry, 0, CurSnap, RenameDialog::Location::Snapshot);
}

void SnapshotsWindow::PushFile_Action()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Save Programs"))->setData(SaveTag);
    menu.addAction(QStringLiteral("Load Programs"))->setData(LoadTag);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Clear the list"))->setData(ClearTag);
    // The menu opens at the mouse pointer.
    const QAction *chosen = ControlMenus::exec(menu, QCursor::pos());
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case SaveTag:
        FileOperations::Save_Snap_Shots(QString());
        break;
    case LoadTag:
        FileOperations::Load_Snap_Shots();
        break;
    case ClearTag:
        // The editor is hidden before clearing so it cannot sit over a row that is gone.
        NameEditor->hide();
        SnapshotList::Clear();
        SnGrid->setRows(0);
        break;
    default:
        break;
    }
}

void SnapshotsWindow::PushEdit_Action()
{
    const int row = SnGrid->Row();
    const Program *entry = row >= 0 ? SnapshotList::program(row) : nullptr;
    if (!entry)
        return;
    // Sends the selected row with true, hides this window and brings up the main window through
    // the callback installed at setup.
    ProgramSenders::Send_Edit_Program(*entry, true);
    hide();
    if (showMainWindow)
        showMainWindow();
}

void SnapshotsWindow::SendOne()
{
    // Nothing is sent until a row has been picked; the grid's current row is sent, not the older
    // CurSnap.
    if (CurSnap < 0)
        return;
    CurSnap = SnGrid->Row();
    if (const Program *entry = SnapshotList::program(CurSnap)) {
        StatusText->setText(QStringLiteral("Sent: ") + entry->Name());
        ProgramSenders::Send_Edit_Program(*entry, true);
    }
}

void SnapshotsWindow::ResizeMe()
{
    // At the opening height of 389 the grid gets 389-27-14-20 = 328 pixels, and the width is
    // 387-16 = 371.
    const int gridHeight = height() - GridTop - BottomMargin;
    Heading->setGeometry(GridLeft, GridTop, width() - 2 * GridLeft, HeadingHeight);
    SnGrid->setGeometry(GridLeft, GridTop + HeadingHeight, width() - 2 * GridLeft,
                        std::max(0, gridHeight - HeadingHeight));
}

void SnapshotsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // ResizeMe needs the grid and the heading, so nothing is moved before SnGrid exists.
    if (SnGrid)
        ResizeMe();
}

void SnapshotsWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys go first to the piano-key input; only keys it does not take reach the default handling.
    if (!KeyPianoInput::keyDown(event, false))
        QWidget::keyPressEvent(event);
}

bool SnapshotsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SnGrid && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint at = press->position().toPoint();
        // Presses in the rightmost 20 pixels are left to the grid alone.
        if (at.x() <= SnGrid->width() - 20) {
            const int rowHeight = SnGrid->settings().RowHeight;
            // The row comes from the height: RowHeight 16, y 40 and TopIndex 5 give row 7, and a
            // zero RowHeight gives the top row.
            const int row = SnGrid->TopIndex() + (rowHeight > 0 ? at.y() / rowHeight : 0);
            // A contextual click goes on to the grid, which asks for the menu.
            if (press->button() == Qt::LeftButton)
                SnGrid_CellClick(row, SnGrid->find_column(at.x()), false);
        }
    }
    // Losing grid focus runs the lost-focus step only while the editor is hidden; while the editor
    // is shown, its editingFinished signal does that.
    if (watched == SnGrid && event->type() == QEvent::FocusOut && !NameEditor->isVisible())
        SnGrid_CellLostFocus();
    // The press is never consumed here, so the grid still selects the row.
    return QWidget::eventFilter(watched, event);
}

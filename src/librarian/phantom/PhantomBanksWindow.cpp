/*
 * Runs the Phantom banks window: a bank list on top that picks the shown bank and a program list
 * below showing its slots, both ProgramListGrid views whose cell texts come from bankCell and
 * programCell. The shared PhantomMenuBar sits in the layout and talks back through signals and the
 * selectedSlots callback. Presses, drags and drops on the program list pass through the window's
 * event filter before the grid sees them; that filter sets CurrentSlot, sends or re-categorises a
 * program and opens the contextual menu. A single-shot timer, driven by the replaceable m_now
 * clock, moves the status line on after a send.
 */
#include "librarian/phantom/PhantomBanksWindow.h"

#include "app/core/SharedState.h"
#include "banks/panels/GridHeading.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/PanelButton.h"
#include "librarian/phantom/PhantomMenuBar.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "librarian/phantom/core/PhantomCommands.h"
#include "librarian/phantom/core/PhantomDrops.h"
#include "librarian/phantom/core/PhantomRows.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/ProgramSenders.h"
#include "model/AppGlobals.h"
#include "programs/CommandDispatch.h"
#include "programs/RenameDialog.h"
#include "ui/AppFont.h"
#include "ui/ControlMenus.h"
#include "ui/DragData.h"
#include "ui/KeyPianoInput.h"
#include "ui/Pictures.h"
#include "ui/SingleWindow.h"

#include <QDateTime>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

SingleWindow<PhantomBanksWindow> &theWindow()
{
    static SingleWindow<PhantomBanksWindow> single(SingleWindow<PhantomBanksWindow>::Hide);
    return single;
}

constexpr int ListLeft = 8;
constexpr int BankListTop = 30;
constexpr int BankListHeight = 93;
constexpr int ProgramListTop = 124;
constexpr int BottomMargin = 16;
constexpr int HeadingHeight = 18;
constexpr int RowHeight = 18;
constexpr int ScrollZone = 20;
constexpr int NumberWidth = 38;
constexpr int NameWidth = 160;
constexpr int SendWidth = 55;
constexpr int ButtonCommand = 9999;
constexpr int ButtonLook = 202;
// The background strip: drawn every BandStep pixels, stretched from this width on.
constexpr int BandStep = 70;
constexpr int StripWidth = 1600;
constexpr int StripHeight = 74;

using namespace PhantomRows;

// The list's columns for a list width: the third takes what the others leave.
GridSettings listSettings(bool programs, int width)
{
    GridSettings s = GridSettings::snapshots();
    s.Rows = programs ? PhantomBanks::Slots : PhantomBanks::Banks;
    s.RowHeight = RowHeight;
    s.TextTops = {13, 13, 13, 0, 0, 0};
    const int fixed = NumberWidth + NameWidth + (programs ? SendWidth : 0);
    // For a 444-pixel list the program list's category column gets 444 - 20 - (38 + 160 + 55) =
    // 171 pixels and the bank list's path column 444 - 20 - 198 = 226; the 20 leaves room for the
    // scroll bar, and a narrow list clamps the column to 0.
    s.ColWidth = {NumberWidth, NameWidth, std::max(0, width - ScrollZone - fixed), programs ? SendWidth : 0, 0, 0};
    s.Cols = programs ? int(SendCell) : int(BankPath);
    // Only the program list has a send column and accepts drops.
    s.sendColumn = programs ? SendCell : -1;
    s.acceptsDrops = programs;
    return s;
}

PanelButton *button(QWidget *parent, const QString &caption, const QRect &rect)
{
    // Caption and look are set when the button emits OpenMe, not here; both buttons get the same
    // tooltip.
    auto *result = new PanelButton(parent);
    result->setBounds(rect.x(), rect.y(), rect.width(), rect.height());
    result->setToolTip(QStringLiteral("Edit Program from the Bank"));
    QObject::connect(result, &PanelButton::OpenMe, result,
                     [result, caption] { result->SetMe(caption, ButtonCommand, ButtonLook); });
    return result;
}

Program *currentProgram()
{
    using namespace PhantomBanks;
    // Null when the current slot of the shown bank holds no program; each caller here checks for
    // that before acting.
    return slotHoldsProgram(CurrentSlot) ? PhantomPrograms[ShownBank][CurrentSlot].get() : nullptr;
}

}

PhantomBanksWindow *PhantomBanksWindow::instance()
{
    return theWindow().get();
}

PhantomBanksWindow *PhantomBanksWindow::current()
{
    return theWindow().existing();
}

void PhantomBanksWindow::destroy()
{
    theWindow().destroy();
}

PhantomBanksWindow::PhantomBanksWindow()
    : QWidget(nullptr, Qt::Window), m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    setWindowTitle(QStringLiteral("Phantom Program Banks"));
    setMinimumSize(300, 120);
    setMaximumSize(32000, 32000);
    resize(460, 384);

    // The one menu bar of the run is placed above the body through the layout.
    PhantomMenuBar *bar = PhantomMenuBar::instance();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    body = new QWidget(this);
    layout->addWidget(body);
    // Body resizes drive ResizeMe through eventFilter; the filter is installed before the grids
    // exist, hence the BankGrid check there.
    body->installEventFilter(this);
    // Copy Program takes the program list's selected row, or an empty list when no row is
    // selected.
    bar->selectedSlots = [this] { return BankGrid->Row() >= 0 ? QList<int>{BankGrid->Row()} : QList<int>(); };
    connect(bar, &PhantomMenuBar::bankContentsChanged, this, &PhantomBanksWindow::refresh);
    connect(bar, &PhantomMenuBar::renameRequested, this, &PhantomBanksWindow::renameCurrent);
    connect(bar, &PhantomMenuBar::closeRequested, this, &QWidget::hide);

    ButAdd = button(body, QStringLiteral("ADD CURRENT PROGRAM"), QRect(8, 6, 147, 18));
    ButEdit = button(body, QStringLiteral("EDIT"), QRect(160, 6, 55, 18));
    connect(ButAdd, &PanelButton::Changed, this, &PhantomBanksWindow::ButAdd_Changed);
    connect(ButEdit, &PanelButton::Changed, this, &PhantomBanksWindow::ButEdit_Changed);
    StatusText = new QLabel(m_status.text(), body);
    StatusText->setGeometry(234, 3, 219, 20);
    StatusText->setFont(AppFont::systemFont(11));

    // The body's width may not be final yet; ResizeMe below and every later body resize recompute
    // the columns.
    const int listWidth = body->width() - 2 * ListLeft;
    const GridSettings banks = listSettings(false, listWidth);
    pathHeading = new GridHeading({QStringLiteral("Bank"), QStringLiteral("File"), QStringLiteral("Path")}, banks, body);
    pathList = new ProgramListGrid(banks, body);
    pathList->setCaptions(&bankCell);
    connect(pathList, &ProgramListGrid::ValueChanged, this, &PhantomBanksWindow::pathList_Change);

    const GridSettings programs = listSettings(true, listWidth);
    programHeading = new GridHeading({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"),
                                      QStringLiteral("Send")},
                                     programs, body);
    BankGrid = new ProgramListGrid(programs, body);
    BankGrid->setCaptions(&programCell);
    // Press, drag and drop events of the program list are handled in filterProgramList first.
    BankGrid->installEventFilter(this);
    connect(BankGrid, &ProgramListGrid::mouse_DoubleClick, this, &PhantomBanksWindow::BankGrid_DoubleClick);

    // The rename editor is a child of the program list, so startRename positions it in list
    // coordinates.
    NameEditor = new QLineEdit(BankGrid);
    NameEditor->hide();
    // Each keystroke renames the slot at once; finishing only hides the editor.
    connect(NameEditor, &QLineEdit::textEdited, this, &PhantomBanksWindow::BankGrid_CellTextChange);
    connect(NameEditor, &QLineEdit::editingFinished, this, &PhantomBanksWindow::BankGrid_CellLostFocus);

    // Single-shot; TimerStat_Action re-arms it while the status still has time left.
    TimerStat.setSingleShot(true);
    connect(&TimerStat, &QTimer::timeout, this, [this] { TimerStat_Action(m_now()); });

    // Opening: nothing shown yet, the bank list file read, bank 0 shown.
    PhantomBanks::PreviousPhantomBank = -1;
    // Lays out the body now so that ResizeMe sees its real size.
    layout->activate();
    ResizeMe();
    PhantomBanks::ReadWritePHAN(QStringLiteral("R"));
    pathList->ListIndex(0);
    // ListIndex only selects the row, so the switch to bank 0 is made by calling pathList_Change
    // directly; with NoEcho set it does nothing.
    pathList_Change(0);
}

void PhantomBanksWindow::refresh()
{
    pathList->update();
    BankGrid->update();
}

void PhantomBanksWindow::selectBank(int bank)
{
    pathList->ListIndex(bank);
    refresh();
}

void PhantomBanksWindow::pathList_Change(int row)
{
    // Ignored while NoEcho is set and when no row is selected (-1).
    if (AppGlobals::NoEcho || row < 0)
        return;
    // An open rename editor is hidden before another bank is shown, since lastRow would then point
    // into the new bank.
    NameEditor->hide();
    PhantomBanks::ChangePhanBank(row);
    refresh();
}

int PhantomBanksWindow::programRowAt(QPoint at) const
{
    // Rows are 18 pixels high, so with the list scrolled to row 10 a press at y 40 falls on row 10
    // + 40 / 18 = 12.
    const int row = BankGrid->TopIndex() + at.y() / RowHeight;
    // A press above the list or below the last row gives -1.
    return at.y() >= 0 && row < BankGrid->Rows() ? row : -1;
}

bool PhantomBanksWindow::BankGrid_CellClick(int row, int column, bool contextual)
{
    if (AppGlobals::NoEcho || row < 0)
        return false;
    // The slot becomes current even on a right click, so the contextual menu works on it.
    PhantomBanks::CurrentSlot = row;
    if (contextual)
        return true;
    Program *program = currentProgram();
    // An empty slot ends here, before any send or silencing.
    if (!program)
        return false;
    if (column == ProgramCategory) {
        PhantomBanks::SetCategory(row, CommandDispatch::SetCategory());
    } else if (column == SendCell) {
        // NoEcho is held for the status update and the send.
        const AppGlobals::NoEchoGuard quiet;
        m_status.sent(program->Name(), m_now());
        StatusText->setText(m_status.text());
        // The timer runs for the time the status reports as left.
        TimerStat.start(int(m_status.remaining(m_now())));
        ProgramSenders::Send_Edit_Program(*program, SharedState::LiveEdit);
    }
    // Set_Silence follows every left click on a filled slot, whatever its column.
    KeyboardPlaying::Set_Silence();
    BankGrid->update();
    // False lets the grid go on to select the row.
    return false;
}

void PhantomBanksWindow::TimerStat_Action(qint64 now)
{
    // When tick reports a change the label takes the new text and the timer stays stopped;
    // otherwise it is re-armed for whatever time remains, if any.
    if (m_status.tick(now))
        StatusText->setText(m_status.text());
    else if (m_status.remaining(now) > 0)
        TimerStat.start(int(m_status.remaining(now)));
}

void PhantomBanksWindow::BankGrid_DoubleClick()
{
    startRename(BankGrid->Row());
}

void PhantomBanksWindow::renameCurrent()
{
    Program *program = currentProgram();
    if (!program)
        return;
    NameEditor->hide();
    // The dialog works on the shown bank's current slot; both lists are redrawn afterwards to show
    // its new name and category.
    RenameDialog::Set_Rename(*program, PhantomBanks::ShownBank, PhantomBanks::CurrentSlot,
                       ProgramLocations::Location::Phantom);
    refresh();
}

void PhantomBanksWindow::startRename(int row)
{
    // Only rows that hold a program can be renamed.
    if (row < 0 || !slotHoldsProgram(row))
        return;
    // lastRow tells BankGrid_CellTextChange which slot each keystroke renames.
    lastRow = row;
    // Row 12 with the list scrolled to row 10 puts the editor at y 36, 38 pixels in, over the name
    // column.
    const int top = (row - BankGrid->TopIndex()) * RowHeight;
    NameEditor->setGeometry(NumberWidth, top, NameWidth, RowHeight);
    NameEditor->setText(programCell(row, ProgramName).trimmed());
    NameEditor->selectAll();
    NameEditor->show();
    NameEditor->setFocus();
}

void PhantomBanksWindow::BankGrid_CellTextChange(const QString &text)
{
    PhantomBanks::RenameInPlace(lastRow, text);
    BankGrid->update();
}

void PhantomBanksWindow::BankGrid_CellLostFocus()
{
    NameEditor->hide();
    BankGrid->update();
}

void PhantomBanksWindow::BankGrid_DropObject(const QString &tag)
{
    // Redrawn only when Drop reports that it took the tag.
    if (PhantomDrops::Drop(tag))
        BankGrid->update();
}

void PhantomBanksWindow::BankGrid_ContextualMenu(QPoint at)
{
    QMenu menu;
    for (const MenuItem &item : contextMenu()) {
        // NoTag entries become separators; the others carry their tag as action data for the
        // dispatch below.
        if (item.tag == NoTag)
            menu.addSeparator();
        else
            menu.addAction(item.text)->setData(int(item.tag));
    }
    // A menu dismissed without a choice does nothing.
    if (const QAction *chosen = ControlMenus::exec(menu, at))
        BankGrid_ContextualMenuAction(chosen->data().toInt());
}

void PhantomBanksWindow::BankGrid_ContextualMenuAction(int tag)
{
    PhantomMenuBar *bar = PhantomMenuBar::instance();
    // Copy, Paste and Rename reuse the menu bar's commands, so menu and contextual menu act alike;
    // Init goes straight to PhantomCommands.
    switch (tag) {
    case CopyTag:
        bar->_EditCopyX_Action();
        break;
    case PasteTag:
        bar->_EditPaste_Action();
        break;
    case RenameTag:
        bar->_EditRename_Action();
        break;
    case InitTag:
        PhantomCommands::mnuInit();
        break;
    default:
        break;
    }
    // Both lists are redrawn after every choice, whether or not it changed anything.
    refresh();
}

void PhantomBanksWindow::ButAdd_Changed()
{
    // The edit buffer is stored into the current slot of the shown bank.
    PhantomBanks::StoreInCurrent(*SharedState::EditBuffer);
    BankGrid->update();
}

void PhantomBanksWindow::ButEdit_Changed()
{
    const Program *program = currentProgram();
    if (!program)
        return;
    const AppGlobals::NoEchoGuard quiet;
    // Unlike the Send column, which passes SharedState::LiveEdit, EDIT always passes true, then
    // hides the window and calls showMainWindow when it is set.
    ProgramSenders::Send_Edit_Program(*program, true);
    hide();
    if (showMainWindow)
        showMainWindow();
}

void PhantomBanksWindow::ResizeMe()
{
    // Both lists follow the body's current size; e.g. a body 360 high gives the program list 360 -
    // 124 - 16 = 220 pixels, 202 of them below its heading.
    const int listWidth = body->width() - 2 * ListLeft;
    const int programHeight = body->height() - ProgramListTop - BottomMargin;
    const GridSettings banks = listSettings(false, listWidth);
    const GridSettings programs = listSettings(true, listWidth);
    pathHeading->applySettings(banks);
    pathList->applySettings(banks);
    programHeading->applySettings(programs);
    BankGrid->applySettings(programs);
    pathHeading->setGeometry(ListLeft, BankListTop, listWidth, HeadingHeight);
    // The bank list stays 93 pixels high, heading included; only the program list grows with the
    // window.
    pathList->setGeometry(ListLeft, BankListTop + HeadingHeight, listWidth, BankListHeight - HeadingHeight);
    programHeading->setGeometry(ListLeft, ProgramListTop, listWidth, HeadingHeight);
    BankGrid->setGeometry(ListLeft, ProgramListTop + HeadingHeight, listWidth,
                         std::max(0, programHeight - HeadingHeight));
}

void PhantomBanksWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QPixmap &strip = Pictures::grayBack();
    // A 74-pixel strip is drawn every 70 pixels, so the bands overlap by 4 and one more starts at
    // the bottom edge; below 1600 pixels wide the strip is drawn at its own size, and from 1600 on
    // it is stretched across.
    for (int y = 0; y <= height(); y += BandStep) {
        if (width() < StripWidth)
            g.drawPixmap(0, y, strip);
        else
            g.drawPixmap(QRect(0, y, width(), StripHeight), strip, QRect(0, 0, StripWidth, StripHeight));
    }
}

void PhantomBanksWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys go to the piano-key handling first; only keys it doesn't take reach QWidget.
    if (!KeyPianoInput::keyDown(event, false))
        QWidget::keyPressEvent(event);
}

bool PhantomBanksWindow::filterProgramList(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint at = press->position().toPoint();
        // Presses on the right 20 pixels, room kept for the scroll bar, go straight to the grid.
        if (at.x() > BankGrid->width() - ScrollZone)
            return false;
        const bool contextual = press->button() == Qt::RightButton;
        // The result is not used; what the grid gets depends only on the button pressed.
        BankGrid_CellClick(programRowAt(at), BankGrid->find_column(at.x()), contextual);
        if (!contextual)
            return false;
        // The menu works on the current slot, also after a click below the rows.
        BankGrid_ContextualMenu(press->globalPosition().toPoint());
        // The press is consumed, so a right click doesn't move the grid's selection.
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Drags are accepted or refused by their tag; returning true keeps the grid from handling
        // any drag itself.
        if (PhantomDrops::takesTag(DragData::tag(drag->mimeData())))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString tag = DragData::tag(drop->mimeData());
        if (!PhantomDrops::takesTag(tag)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        BankGrid_DropObject(tag);
        return true;
    }
    default:
        return false;
    }
}

bool PhantomBanksWindow::eventFilter(QObject *watched, QEvent *event)
{
    // BankGrid is null while the constructor is still building the lists, and body resizes can
    // arrive before then.
    if (watched == body && event->type() == QEvent::Resize && BankGrid)
        ResizeMe();
    if (watched == BankGrid && filterProgramList(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

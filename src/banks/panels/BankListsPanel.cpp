/*
 * Shows one program list grid per bank side by side, with a heading drawn above each. The panel
 * also accepts a whole-data file dropped outside the grids. SlotGrid wires each grid to its bank's
 * slots and to a 500 ms single-shot timer; when the timer fires, the expected exchange echo is
 * cleared. MIDI program selections move the highlight to one grid and clear the others, and bank
 * or slot changes repaint the affected grid. Key presses go to KeyPianoInput, and the panel takes
 * focus whenever its window becomes active.
 */
#include "banks/panels/BankListsPanel.h"

#include "banks/core/BankListSlots.h"
#include "banks/core/BankPanes.h"
#include "banks/panels/ProgramListGrid.h"
#include "banks/panels/SlotGrid.h"
#include "files/FileOperations.h"
#include "files/core/FileEvents.h"
#include "files/core/FileTypes.h"
#include "midi/core/MidiEvents.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

namespace {

// Grids start below the heading row. The created height is replaced on each resize by
// bankGridHeight.
constexpr int GridTop = 20;
constexpr int GridWidth = 230;
constexpr int CreatedGridHeight = 399;
constexpr int GuardMs = 500;

} // namespace

BankListsPanel::BankListsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BankHolder"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    for (int bank = 0; bank < BankPanes::BankCount; ++bank) {
        auto *grid = new ProgramListGrid(0, this);
        grid->setObjectName(QStringLiteral("PBGrid"));
        grid->index = bank;
        grid->setGeometry(bank * BankPanes::GridPitch, GridTop, GridWidth, CreatedGridHeight);
        grid->setToolTip(QStringLiteral("To drag programs press on Shift or Control keys."));
        // The callback reads TimerEX only when a grid calls it, which is after the constructor has
        // created the timer below.
        SlotGrid::wire(
            grid, [bank](int row) { return BankPanes::Slot{bank, row}; }, BankPanes::ArpMark::Spaced,
            [this] { TimerEX->start(); });
        m_grids[bank] = grid;
    }
    TimerEX = new QTimer(this);
    TimerEX->setObjectName(QStringLiteral("TimerEX"));
    TimerEX->setSingleShot(true);
    TimerEX->setInterval(GuardMs);
    connect(TimerEX, &QTimer::timeout, this, &BankListsPanel::TimerEX_Action);

    MidiEvents &midi = MidiEvents::instance();
    connect(&midi, &MidiEvents::programSelected, this, &BankListsPanel::selectProgram);
    connect(&midi, &MidiEvents::bankSlotChanged, this, [this](int bank, int) { repaintBank(bank); });
    connect(&FileEvents::instance(), &FileEvents::bankChanged, this, &BankListsPanel::repaintBank);
}

ProgramListGrid *BankListsPanel::PBGrid(int bank) const
{
    return bank >= 0 && bank < BankPanes::BankCount ? m_grids[bank] : nullptr;
}

void BankListsPanel::TimerEX_Action()
{
    BankListSlots::ExchangeEchoExpected = false;
}

// The named bank's grid gets the program row. Other grids receive ListIndex(-1) only when their
// Row() is set.
void BankListsPanel::selectProgram(int bank, int program)
{
    for (int b = 0; b < BankPanes::BankCount; ++b) {
        if (b == bank)
            m_grids[b]->ListIndex(program);
        else if (m_grids[b]->Row() >= 0)
            m_grids[b]->ListIndex(-1);
    }
}

void BankListsPanel::repaintBank(int bank)
{
    if (ProgramListGrid *grid = PBGrid(bank))
        grid->PaintMe();
}

void BankListsPanel::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QFont font = AppFont::arial(14, true);
    g.setFont(font);
    g.setPen(QColor(0xD7D7D7));
    constexpr int HeadingIndent = 4;
    // Headings sit 4 pixels in from each grid's left edge on baseline 16, inside the 20-pixel band
    // above the grids.
    constexpr int Baseline = 16;
    for (int bank = 0; bank < BankPanes::BankCount; ++bank)
        g.drawText(m_grids[bank]->x() + HeadingIndent, Baseline, BankPanes::bankHeading(bank));
}

void BankListsPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int gridHeight = BankPanes::bankGridHeight(height());
    for (ProgramListGrid *grid : m_grids)
        grid->resize(grid->width(), gridHeight);
}

void BankListsPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Keyboard playing works without first clicking a list.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        setFocus(Qt::ActiveWindowFocusReason);
}

void BankListsPanel::keyPressEvent(QKeyEvent *event)
{
    if (KeyPianoInput::keyDown(event, false))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// Returns the absolute path only when the pointer is outside every grid and the first URL is a
// local file ending in the AllData extension (case-insensitive). Otherwise it returns an empty
// string, which leaves drops on a grid to that grid.
QString BankListsPanel::droppedAllBanksFile(const QDropEvent *event) const
{
    const QPoint at = event->position().toPoint();
    for (const ProgramListGrid *grid : m_grids) {
        if (grid->geometry().contains(at))
            return QString();
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return QString();
    const QString path = QFileInfo(urls.first().toLocalFile()).absoluteFilePath();
    if (!path.endsWith(FileTypes::AllData().extension, Qt::CaseInsensitive))
        return QString();
    return path;
}

void BankListsPanel::dragEnterEvent(QDragEnterEvent *event)
{
    // Where the pointer enters is checked as it moves.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Rejecting here makes a drop fail over a grid or with any other kind of file.
void BankListsPanel::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedAllBanksFile(event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void BankListsPanel::dropEvent(QDropEvent *event)
{
    const QString path = droppedAllBanksFile(event);
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The path is handed to FileOperations::Drop_File as AllData.
    FileOperations::Drop_File(path, QStringLiteral("AllData"), 0);
}

#include "banks/panels/BankLista_cont.h"

#include "banks/core/BankPanes.h"
#include "banks/core/Bank_Module.h"
#include "banks/panels/KwlGridCont.h"
#include "banks/panels/SlotGrid.h"
#include "files/File_Manager.h"
#include "files/core/FileEvents.h"
#include "files/core/FileTypes.h"
#include "midi/core/MidiEvents.h"
#include "ui/KeyPianoInput.h"
#include "ui/AppFont.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int GridTop = 20;
constexpr int GridWidth = 230;
constexpr int CreatedGridHeight = 399;
constexpr int GuardMs = 500;

} // namespace

BankLista_cont::BankLista_cont(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BankHolder"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    for (int bank = 0; bank < BankPanes::BankCount; ++bank) {
        auto *grid = new KwlGridCont(0, this);
        grid->setObjectName(QStringLiteral("PBGrid"));
        grid->index = bank;
        grid->setGeometry(bank * BankPanes::GridPitch, GridTop, GridWidth, CreatedGridHeight);
        grid->setToolTip(QStringLiteral("To drag programs press on Shift or Control keys."));
        SlotGrid::wire(
            grid, [bank](int row) { return BankPanes::Slot{bank, row}; }, BankPanes::ArpMark::Spaced,
            [this] { TimerEX->start(); });
        m_grids[bank] = grid;
    }
    TimerEX = new QTimer(this);
    TimerEX->setObjectName(QStringLiteral("TimerEX"));
    TimerEX->setSingleShot(true);
    TimerEX->setInterval(GuardMs);
    connect(TimerEX, &QTimer::timeout, this, &BankLista_cont::TimerEX_Action);

    MidiEvents &midi = MidiEvents::instance();
    connect(&midi, &MidiEvents::programSelected, this, &BankLista_cont::selectProgram);
    connect(&midi, &MidiEvents::bankSlotChanged, this, [this](int bank, int) { repaintBank(bank); });
    connect(&FileEvents::instance(), &FileEvents::bankChanged, this, &BankLista_cont::repaintBank);
}

KwlGridCont *BankLista_cont::PBGrid(int bank) const
{
    return bank >= 0 && bank < BankPanes::BankCount ? m_grids[bank] : nullptr;
}

void BankLista_cont::TimerEX_Action()
{
    Bank_Module::EXCH_ENA = false;
}

void BankLista_cont::selectProgram(int bank, int program)
{
    for (int b = 0; b < BankPanes::BankCount; ++b) {
        if (b == bank)
            m_grids[b]->ListIndex(program);
        else if (m_grids[b]->Row() >= 0)
            m_grids[b]->ListIndex(-1);
    }
}

void BankLista_cont::repaintBank(int bank)
{
    if (KwlGridCont *grid = PBGrid(bank))
        grid->PaintMe();
}

void BankLista_cont::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QFont font = AppFont::arial(14, true);
    g.setFont(font);
    g.setPen(QColor(0xD7D7D7));
    constexpr int HeadingIndent = 4;
    constexpr int Baseline = 16;
    for (int bank = 0; bank < BankPanes::BankCount; ++bank)
        g.drawText(m_grids[bank]->x() + HeadingIndent, Baseline, BankPanes::bankHeading(bank));
}

void BankLista_cont::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int gridHeight = BankPanes::bankGridHeight(height());
    for (KwlGridCont *grid : m_grids)
        grid->resize(grid->width(), gridHeight);
}

void BankLista_cont::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Keyboard playing works without first clicking a list.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        setFocus(Qt::ActiveWindowFocusReason);
}

void BankLista_cont::keyPressEvent(QKeyEvent *event)
{
    if (KeyPianoInput::keyDown(event, false))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

QString BankLista_cont::droppedAllBanksFile(const QDropEvent *event) const
{
    const QPoint at = event->position().toPoint();
    for (const KwlGridCont *grid : m_grids) {
        if (grid->geometry().contains(at))
            return QString();
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return QString();
    const QString path = QFileInfo(urls.first().toLocalFile()).absoluteFilePath();
    if (!path.endsWith(FileTypes::P6_AllData().extension, Qt::CaseInsensitive))
        return QString();
    return path;
}

void BankLista_cont::dragEnterEvent(QDragEnterEvent *event)
{
    // Where the pointer enters is checked as it moves.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void BankLista_cont::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedAllBanksFile(event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void BankLista_cont::dropEvent(QDropEvent *event)
{
    const QString path = droppedAllBanksFile(event);
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    File_Manager::Drop_File(path, QStringLiteral("AllData"), 0);
}

/*
 * A custom-painted program list with its own vertical scroll bar. Row count, top row, selection
 * and scroll state live in a ListGridModel, and state() keeps it matched to the widget's height.
 * BN and PR hold each row's bank and program, and m_captions supplies each row's texts per column.
 * mousePressEvent resets the drag flags and stores press's verdict in m_claimed, which decides
 * whether later moves and the release are handled. A move then either drags the thumb or starts a
 * program drag. Release, drag-over and drop report the exchange source and target through signals.
 */
#include "banks/panels/ProgramListGrid.h"

#include "ui/AppFont.h"
#include "ui/DragData.h"
#include "ui/Pictures.h"

#include <QDrag>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Presses within 20 pixels of the right edge go to the bar, 4 pixels wider than the 16-pixel bar
// itself.
constexpr int BarZone = 20;
constexpr int BarWidth = 16;
// In a style-0 row the category hot zone is its lowest 15 pixels.
constexpr int HotZoneTop = 30;

} // namespace

ProgramListGrid::ProgramListGrid(int style, QWidget *parent)
    : ProgramListGrid(GridSettings::program(style), parent)
{
}

ProgramListGrid::ProgramListGrid(const GridSettings &settings, QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setProperty("elidesOnPurpose", true);
    applySettings(settings);
    m_model.setHeight(height());
}

// Styles 0 and 1 reload their full preset. Any other style keeps the current settings and only
// changes Style, and paintEvent draws only 0, 1 and ListStyle.
void ProgramListGrid::Set_Style(int style)
{
    if (style == 0 || style == 1) {
        applySettings(GridSettings::program(style));
        return;
    }
    m_settings.Style = style;
    update();
}

void ProgramListGrid::applySettings(const GridSettings &settings)
{
    m_settings = settings;
    m_model.RowHeight = settings.RowHeight;
    m_model.downScroll = settings.downScroll;
    setAcceptDrops(settings.acceptsDrops);
    // BN and PR only grow here, to at least Rows, so indices up to Rows - 1 stay in range while
    // existing entries are kept.
    BN.resize(std::max<qsizetype>(BN.size(), settings.Rows));
    PR.resize(std::max<qsizetype>(PR.size(), settings.Rows));
    setRows(settings.Rows);
}

void ProgramListGrid::setRows(int rows)
{
    state().setRows(rows);
    update();
}

// The row count is the shorter of the two lists. For example, 5 banks and 3 programs give 3 rows.
// The view then returns to the top row.
void ProgramListGrid::fill(const QList<int> &banks, const QList<int> &programs)
{
    BN = banks;
    PR = programs;
    state().setRows(static_cast<int>(std::min(BN.size(), PR.size())));
    ResetTopIndex();
}

void ProgramListGrid::ListIndex(int row)
{
    state().ListIndex(row);
    update();
}

void ProgramListGrid::ResetTopIndex()
{
    state().ResetTopIndex();
    update();
}

void ProgramListGrid::SetPosition(int position)
{
    if (state().SetPosition(position))
        update();
}

int ProgramListGrid::find_column(int x) const
{
    return ::find_column(x, m_settings.ColWidth, m_settings.Cols);
}

QRect ProgramListGrid::thumbRect() const
{
    return QRect(width() - BarWidth, BarWidth + m_model.CalculateTop(), BarWidth, 42);
}

// The model's height is matched to the widget's before it is returned, so visible-row and scroll
// sums use the current size. resizeEvent calls this only for that match.
ListGridModel &ProgramListGrid::state()
{
    if (m_model.height() != height())
        m_model.setHeight(height());
    return m_model;
}

void ProgramListGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    state();
}

void ProgramListGrid::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int style = m_settings.Style;
    if (style != 0 && style != 1 && style != GridSettings::ListStyle)
        return;
    // SetMax runs before the rows are counted. The loop draws from TopIndex to TopIndex + visible,
    // which is one row more, so a partly shown bottom row is painted. With TopIndex 0, 8 visible
    // and 100 rows, rows 0 to 8 are drawn. With 0 rows, last is -1 and nothing is drawn.
    state().SetMax();
    const int visible = state().visibleRows();
    const int last = std::min(state().TopIndex + visible, state().Rows - 1);
    int y = 0;
    for (int row = state().TopIndex; row <= last; ++row, y += m_settings.RowHeight)
        paintRow(g, row, y);

    const QRect frame(0, 0, rowsWidth() - 1, height() - 1);
    const auto fillBelow = [&] {
        if (y < height())
            g.fillRect(0, y, rowsWidth(), height() - y, m_settings.Color_Back);
    };
    // Without fillOverFrame, the frame is drawn over the fill. With it, the fill below the last
    // row paints over the frame's sides and bottom.
    if (!m_settings.fillOverFrame)
        fillBelow();
    g.setPen(m_settings.Color_Grid);
    g.setBrush(Qt::NoBrush);
    g.drawRect(frame);
    if (m_settings.fillOverFrame)
        fillBelow();

    // The strip right of the rows is cleared to the window colour before the bar is drawn on it.
    g.fillRect(rowsWidth(), 0, width() - rowsWidth(), height(), palette().window());
    if (state().scrollVisible)
        paintScrollBar(g);
}

// The background is the selected colour, else a stripe, else the row picture. A row past the last
// listed one gets the background only.
void ProgramListGrid::paintRow(QPainter &g, int row, int y) const
{
    const QRect area(0, y, rowsWidth(), m_settings.RowHeight);
    const bool selected = row == m_model.Row;
    if (selected)
        g.fillRect(area, m_settings.Color_BackSel);
    else if (m_settings.stripes)
        g.fillRect(area, row % 2 == 0 ? m_settings.Color_BackEven : m_settings.Color_BackOdd);
    else
        g.drawPixmap(area, Pictures::Plistrow(), QRect(0, 0, 208, 45));
    if (row > m_model.Rows - 1)
        return;
    // The send sign's x is the sum of the widths before sendColumn, plus 2.
    if (m_settings.sendColumn >= 0) {
        int left = 0;
        for (int c = 0; c < m_settings.sendColumn && c < 6; ++c)
            left += m_settings.ColWidth[c];
        g.drawPixmap(left + 2, y + 2, Pictures::SendPh_up());
    }
    // Columns 0 to Cols are drawn, so Cols + 1 texts, but never more than six.
    for (int c = 0; c <= m_settings.Cols && c < 6; ++c) {
        const QFont font = AppFont::arial(m_settings.TextSizes[c], selected);
        g.setFont(font);
        QString text = m_captions ? m_captions(row, c) : QString();
        QColor colour = selected ? m_settings.Color_ForeSel[c] : m_settings.Color_Fore[c];
        // In a dimmable column, "*Name" is shown as "Name" in grey.
        if (m_settings.dimmedColumns[c] && text.startsWith(QLatin1Char('*'))) {
            text.remove(0, 1);
            colour = QColor(0x727272);
        }
        g.setPen(colour);
        // A name wider than the row ends in an ellipsis rather than a cut glyph.
        const int room = rowsWidth() - m_settings.TextLefts[c] - 2;
        g.drawText(m_settings.TextLefts[c], y + m_settings.TextTops[c],
                   QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, room)));
    }
    g.setPen(m_settings.Color_Grid);
    const int line = y + m_settings.RowHeight - 1;
    g.drawLine(0, line, rowsWidth(), line);
}

void ProgramListGrid::paintScrollBar(QPainter &g) const
{
    const int x = width() - BarWidth;
    const QRect track(x, BarWidth, BarWidth, std::max(0, height() - 2 * BarWidth));
    g.fillRect(track, QColor(0x454545));
    g.setPen(QColor(0x858585));
    g.drawRect(track.adjusted(0, 0, -1, -1));
    g.save();
    g.setClipRect(track);
    g.drawPixmap(x, BarWidth + m_model.CalculateTop(), Pictures::Thumb_Ver());
    g.restore();
    g.drawPixmap(x, 0, Pictures::Top_Ver());
    g.drawPixmap(x, height() - BarWidth, Pictures::Bottom_Ver());
}

// The return value decides whether later moves and the release are handled. An empty list claims
// nothing. A bar press claims only when it lands on the thumb. A right click with
// contextMenuKeepsRow asks for the menu and leaves the selection as it was. A right click without
// that flag selects the row like any other press.
bool ProgramListGrid::press(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    setFocus(Qt::MouseFocusReason);
    if (state().Rows == 0)
        return false;
    if (x > width() - BarZone) {
        const bool onThumb = state().Scroll_MouseDown(y);
        m_thumbDrag = onThumb;
        update();
        return onThumb;
    }
    setToolTip(QString());
    const int row = state().get_Row(y);
    // This is the offset within the row. With RowHeight 46, y 170 gives 32, which is past
    // HotZoneTop, so a press right of TextLefts[3] asks for the category menu.
    const int inner = m_settings.RowHeight > 0 ? y % m_settings.RowHeight : 0;
    const bool contextual = event->button() == Qt::RightButton;
    if (contextual && m_settings.contextMenuKeepsRow) {
        emit Pop_Menu(row, find_column(x), x, y);
        update();
        return false;
    }
    if (!contextual && m_settings.categoryHotZone && x > m_settings.TextLefts[3] && inner > HotZoneTop) {
        emit Pop(row, 2, x, y);
        return false;
    }
    // Only an ordinary press reaches this point and changes the selection. The drag is armed only
    // if a modifier key is held and modifierDrag is set.
    state().Row = row;
    emit ValueChanged(row);
    update();
    constexpr auto dragKeys = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    m_dragArmed = m_settings.modifierDrag && (event->modifiers() & dragKeys);
    // The template lists treat a row press as a click: no drag follows.
    return m_settings.modifierDrag;
}

void ProgramListGrid::mousePressEvent(QMouseEvent *event)
{
    m_thumbDrag = false;
    m_dragArmed = false;
    m_dragStarted = false;
    m_claimed = press(event);
}

// Without reportsDoubleClick the second click counts as another press. With it, the flags are
// cleared and only the signal is sent, so the selection stays.
void ProgramListGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_settings.reportsDoubleClick) {
        mousePressEvent(event);
        return;
    }
    m_thumbDrag = false;
    m_dragArmed = false;
    m_dragStarted = false;
    m_claimed = false;
    emit mouse_DoubleClick();
}

// The first move after an armed press starts the drag, and only once. exchangeSourceA is emitted
// before exec blocks until the drop ends.
void ProgramListGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_claimed)
        return;
    if (m_thumbDrag) {
        state().thumbDrag(event->position().toPoint().y());
        update();
        return;
    }
    if (!m_dragArmed)
        return;
    m_dragArmed = false;
    m_dragStarted = true;
    emit exchangeSourceA(index, state().Row);
    runDrag(DragData::make(DragData::ProgramTag));
}

// A grid that takes drops reports its selected row as the source on a plain click too. After a
// drag it does not, because the move already did.
void ProgramListGrid::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_claimed)
        return;
    m_claimed = false;
    if (m_settings.acceptsDrops && !m_dragStarted)
        emit exchangeSourceA(index, state().Row);
}

void ProgramListGrid::runDrag(QMimeData *data)
{
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

// The model is told whether the wheel turned over the bar zone.
void ProgramListGrid::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const int x = event->position().toPoint().x();
    // A turn away from the user is a negative step, towards the first row.
    state().wheel(x > width() - BarZone, -event->angleDelta().y());
    update();
}

// Left and Up step back one row, and Right and Down step forward one. ValueChanged is sent only
// when Increment reports that the row moved.
void ProgramListGrid::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (state().Increment(step)) {
        emit ValueChanged(state().Row);
        update();
    }
}

void ProgramListGrid::dragEnterEvent(QDragEnterEvent *event)
{
    // Only program drags are accepted. Any other content is refused at entry.
    if (DragData::tag(event->mimeData()) == DragData::ProgramTag)
        event->acceptProposedAction();
    else
        event->ignore();
}

// Each drag move reports the row under the pointer as the target, so the target follows the
// pointer. A drop sends exchangeDropped after that last target.
bool ProgramListGrid::programOver(QDropEvent *event)
{
    if (DragData::tag(event->mimeData()) != DragData::ProgramTag) {
        event->ignore();
        return false;
    }
    emit exchangeSourceB(index, state().get_Row(event->position().toPoint().y()));
    event->acceptProposedAction();
    return true;
}

void ProgramListGrid::dragMoveEvent(QDragMoveEvent *event)
{
    programOver(event);
}

void ProgramListGrid::dropEvent(QDropEvent *event)
{
    if (programOver(event))
        emit exchangeDropped();
}

/*
 * A scroll bar and a slider bar sharing one base class. The base maps Value (0 to Max) to a thumb
 * position on the track between two 16-pixel ends, turns clicks, thumb drags and wheel steps into
 * new positions, and paints the bar. Subclasses decide how a position from the user is taken, how
 * the range is refreshed from the list box, and how the ends and the horizontal thumb look. When
 * LSB is set, the range comes from the list's row count and height, and setting a position scrolls
 * the list's own vertical bar to Value.
 */
#include "controls/ScrollBars.h"

#include "controls/ControlText.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int EndLength = 16;
constexpr int TrackThickness = 16;
constexpr QRgb TrackFill = 0x808080;
constexpr int DefaultRowHeight = 16;

QImage sliceOfButton(int w, int h)
{
    QImage slice(w, h, QImage::Format_ARGB32_Premultiplied);
    slice.fill(Qt::black);
    QPainter g(&slice);
    // Stretches a 2 by 15 strip, taken at x 5 of ButtSlvL, over the whole w by h slice.
    g.drawPixmap(QRect(0, 0, w, h), Pictures::ButtSlvL(), QRect(5, 0, 2, 15));
    return slice;
}

}

ScrollBarBase::ScrollBarBase(QWidget *parent, int thumb) : QWidget(parent), m_thumb(thumb)
{
}

float ScrollBarBase::ratio() const
{
    // Example: a 200-pixel bar with a 42-pixel thumb has room 200-32-42 = 126. With Max 63 the
    // ratio is 2, so Value 10 puts the thumb 20 pixels into the track, and CalculateTop gives 36.
    const int room = length() - 2 * EndLength - m_thumb;
    // No range or no room: the thumb stays at the start of the track.
    if (Max <= 0 || room <= 0)
        return 0;
    return static_cast<float>(static_cast<double>(room) / Max);
}

int ScrollBarBase::thumbOffset() const
{
    return static_cast<int>(Value * static_cast<double>(ratio()));
}

int ScrollBarBase::CalculateTop() const
{
    return static_cast<int>(Value * static_cast<double>(ratio()) + EndLength);
}

QImage ScrollBarBase::Scroll_Ver() const
{
    int n = height() - 2 * EndLength;
    // A bar too short for its two ends still gets a 10-pixel track.
    if (n <= 0)
        n = 10;
    QImage track(TrackThickness, n, QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(TrackFill));
    QPainter g(&track);
    g.drawPixmap(0, thumbOffset(), Pictures::Thumb_Ver());
    return track;
}

QImage ScrollBarBase::Scroll_Hor()
{
    const int n = width() - 2 * EndLength;
    if (n <= 0)
        return {};
    QImage track(n, TrackThickness, QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(TrackFill));
    QPainter g(&track);
    g.setPen(QColor::fromRgb(0x616161));
    g.drawRect(0, 0, n - 1, TrackThickness - 1);
    const int p = thumbOffset();
    g.drawImage(p, 0, horizontalThumb());
    QString caption;
    // The caption is passed by reference; it stays empty when nothing connected fills it in.
    emit GetCaption(caption);
    const QFont f = AppFont::arial(11);
    // The caption is centred within the thumb's width and moves with the thumb.
    ControlText::draw(g, f, 0xFFFFFF, p + ControlText::centred(f, caption, m_thumb), 12, caption);
    return track;
}

void ScrollBarBase::Paint_Me()
{
    update();
}

void ScrollBarBase::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    paintEnds(g);
    if (Orient == 0)
        g.drawImage(0, EndLength, Scroll_Ver());
    else
        g.drawImage(EndLength, 0, Scroll_Hor());
}

void ScrollBarBase::Increase(int step)
{
    const int t = Value + step;
    positionFromUser(t < 0 ? 0 : (t > Max ? Max : t));
}

void ScrollBarBase::takeListRange()
{
    if (!LSB)
        return;
    // Example: 30 rows of 16 pixels in a 160-pixel list. rows is 10, and the bar shows because 29
    // is at least 10. Max then becomes 29+2-10 = 21. The bar hides whenever the last row index is
    // below the number of visible rows.
    Max = LSB->count() - 1;
    const int rowHeight = LSB->count() > 0 && LSB->sizeHintForRow(0) > 0 ? LSB->sizeHintForRow(0) : DefaultRowHeight;
    const int rows = static_cast<int>(static_cast<double>(LSB->height()) / rowHeight);
    setVisible(Max >= rows);
    Max = Max + 2 - rows;
    resize(width(), LSB->height());
}

bool ScrollBarBase::takePosition(int v)
{
    // The first test skips clamping for an unchanged value. The second catches a clamp that lands
    // on the current value, such as a request beyond Max while already at Max.
    if (v == Value)
        return false;
    if (v < 0)
        v = 0;
    if (v > Max)
        v = Max;
    if (v == Value)
        return false;
    Value = v;
    return true;
}

void ScrollBarBase::scrollList()
{
    if (!LSB)
        return;
    followList();
    LSB->verticalScrollBar()->setValue(Value);
}

bool ScrollBarBase::Mouse_Down(int x, int y)
{
    // The range is refreshed before hit-testing, so a click uses the list's current row count.
    if (LSB)
        followList();
    const int top = CalculateTop();
    const int pos = Orient == 0 ? y : x;
    const int endStep = Orient == 0 ? LargeChange : 1;
    // The end zones are as long as the bar is thick. On a vertical bar they page by LargeChange;
    // on a horizontal bar they step by 1. The track on either side of the thumb pages by
    // LargeChange. Only a hit on the thumb returns true, which starts a drag.
    if (pos < thickness())
        Increase(-endStep);
    else if (pos > length() - thickness())
        Increase(endStep);
    else if (pos < top)
        Increase(-LargeChange);
    else if (pos > top + m_thumb)
        Increase(LargeChange);
    else
        return true;
    return false;
}

void ScrollBarBase::Mouse_Drag(int x, int y)
{
    const float r = ratio();
    if (r == 0) {
        positionFromUser(0);
        return;
    }
    const int pos = Orient == 0 ? y : x;
    // Puts the thumb's centre under the pointer. Example: with ratio 2, pointer at 100 and a
    // 42-pixel thumb, d = 100-21-16 = 63, so the position is 31. The subclass then clamps it.
    const float d = static_cast<float>(pos - m_thumb / 2 - EndLength);
    const float v = d / r;
    positionFromUser(static_cast<int>(v));
}

bool ScrollBarBase::Mouse_Wheel(int, int, int, int deltaY)
{
    // deltaY below zero moves one step up the range, and above zero one step down; the result is
    // always false.
    if (deltaY < 0)
        Increase(1);
    else if (deltaY > 0)
        Increase(-1);
    return false;
}

void ScrollBarBase::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // The flag is cleared before Mouse_Down so that anything reacting to its Changed signal sees
    // thumbHeld as false.
    m_dragging = false;
    m_dragging = Mouse_Down(at.x(), at.y());
}

void ScrollBarBase::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void ScrollBarBase::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        Mouse_Drag(event->position().toPoint().x(), event->position().toPoint().y());
}

void ScrollBarBase::wheelEvent(QWheelEvent *event)
{
    // Positive when the wheel turns towards the user.
    const QPoint at = event->position().toPoint();
    Mouse_Wheel(at.x(), at.y(), -event->angleDelta().x(), -event->angleDelta().y());
    // The event is ignored after it has been handled, so it also travels on to the parent.
    event->ignore();
}

PictureScrollBar::PictureScrollBar(QWidget *parent) : ScrollBarBase(parent, 42)
{
}

void PictureScrollBar::SetPosition(int v)
{
    if (!takePosition(v))
        return;
    // The scroll bar repaints and raises Changed before scrolling the list; scrollList then
    // refreshes the range through followList.
    Paint_Me();
    emit Changed();
    scrollList();
}

void PictureScrollBar::SetMax()
{
    takeListRange();
    Paint_Me();
}

QImage PictureScrollBar::horizontalThumb() const
{
    return Pictures::Thumb_Hor().toImage();
}

void PictureScrollBar::paintEnds(QPainter &g)
{
    if (Orient == 0) {
        g.drawPixmap(0, 0, Pictures::Top_Ver());
        g.drawPixmap(0, height() - EndLength, Pictures::Bottom_Ver());
    } else {
        g.drawPixmap(0, 0, Pictures::Left_Hor());
        g.drawPixmap(width() - EndLength, 0, Pictures::right_Hor());
    }
}

PictureSliderBar::PictureSliderBar(QWidget *parent) : ScrollBarBase(parent, 60)
{
}

void PictureSliderBar::SetPosition(int v, bool raise)
{
    if (!takePosition(v))
        return;
    if (raise)
        emit Changed();
    scrollList();
    Paint_Me();
}

void PictureSliderBar::SetMax(int maximum)
{
    // With a list attached, the range comes from the list and the maximum argument is not used.
    if (LSB)
        takeListRange();
    else
        Max = maximum;
    Paint_Me();
}

void PictureSliderBar::SetValue(int position)
{
    // Takes the position as given, without clamping to 0 to Max, without Changed and without
    // scrolling the list.
    if (position == Value)
        return;
    Value = position;
    update();
}

QImage PictureSliderBar::Thumb_H() const
{
    QImage thumb = sliceOfButton(60, 15);
    QPainter g(&thumb);
    g.setPen(QColor::fromRgb(0x808080));
    g.drawLine(0, 0, 0, 15);
    return thumb;
}

void PictureSliderBar::paintEnds(QPainter &g)
{
    if (Orient == 0) {
        g.drawPixmap(0, 0, Pictures::Top_Ver());
        g.drawPixmap(0, height() - EndLength, Pictures::Bottom_Ver());
    } else if (width() > 0) {
        // A horizontal slider fills its whole width with the button slice; paintEvent then draws
        // the track over it from x 16.
        g.drawImage(0, 0, sliceOfButton(width(), 15));
    }
}

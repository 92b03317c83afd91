/*
 * Paints and drives the editor's scroll bars. The position math is delegated to a ScrollTrack
 * built fresh from the bar's current length, Max, Value and LargeChange: where the thumb sits,
 * clamping, what a press hits and what a drag means. The code here composes PIC and turns mouse
 * input into signals. Every change of Value passes through SetPosition, which clamps it, emits
 * Changed only when asked and rebuilds the picture. An arrow press emits Arrow_Start so the host
 * can start a ScrollRepeatTimer, which calls Increase on the bar at each due tick until Stop.
 */
#include "sequencer/editor/SequencerScrollBar.h"

#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <chrono>

namespace {
constexpr int End = ScrollTrack::EndLength;
constexpr int Thumb = ScrollTrack::ThumbLength;
constexpr int Thickness = 18;

// Stretches a 2-pixel slice of the sleeve picture over the whole thumb, then draws a grey edge
// along its leading side: x = 0 on a horizontal thumb, y = 0 on a vertical one.
QPixmap thumbPicture(bool horizontal)
{
    QPixmap thumb(horizontal ? Thumb : Thickness, horizontal ? Thickness : Thumb);
    QPainter g(&thumb);
    if (horizontal)
        g.drawPixmap(thumb.rect(), Pictures::Scroll_Slv_H(), QRect(5, 0, 2, Thickness));
    else
        g.drawPixmap(thumb.rect(), Pictures::Scroll_Slv_V(), QRect(0, 5, Thickness, 2));
    g.setPen(QColor(0x808080));
    g.drawLine(0, 0, horizontal ? 0 : Thickness, horizontal ? Thickness : 0);
    return thumb;
}
}

SequencerScrollBar::SequencerScrollBar(QWidget *parent, int orient, int max, int largeChange)
    : QWidget(parent), Max(max), Orient(orient), LargeChange(largeChange)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Orient 0 is vertical, 18 wide and 100 long; horizontal is the reverse, and the host resizes
    // either later.
    resize(orient == 0 ? Thickness : 100, orient == 0 ? 100 : Thickness);
    Paint_Me();
}

ScrollTrack SequencerScrollBar::track() const
{
    // The track length is taken along the bar's axis, so height for a vertical bar and width for a
    // horizontal one.
    return {Orient == 0 ? height() : width(), Max, Value, LargeChange};
}

int SequencerScrollBar::CalculateTop() const
{
    return track().CalculateTop();
}

void SequencerScrollBar::setMax(int max)
{
    Max = max;
    Value = track().clamped(Value);
}

void SequencerScrollBar::SetPosition(int value, bool raise)
{
    const int v = track().clamped(value);
    // When the request clamps to the current value, no signal is sent and nothing is repainted, so
    // pressing an arrow at an end changes nothing.
    if (v == Value)
        return;
    Value = v;
    if (raise)
        emit Changed();
    Paint_Me();
}

void SequencerScrollBar::Increase(int delta)
{
    SetPosition(Value + delta, true);
}

void SequencerScrollBar::setSize(int length)
{
    // An unchanged length skips both the resize and the rebuild.
    if (length == (Orient == 0 ? height() : width()))
        return;
    if (Orient == 0)
        resize(width(), length);
    else
        resize(length, height());
    Paint_Me();
}

void SequencerScrollBar::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    Paint_Me();
}

QPixmap SequencerScrollBar::trackPicture() const
{
    const bool horizontal = Orient != 0;
    // This is the space between the two arrow ends, kept at least 1 so the pixmap is never empty.
    const int length = std::max((horizontal ? width() : height()) - 2 * End, 1);
    QPixmap picture(horizontal ? length : Thickness, horizontal ? Thickness : length);
    picture.fill(QColor(0x808080));
    QPainter g(&picture);
    // CalculateTop counts from the bar's edge; subtracting End makes it relative to this picture,
    // which starts after the first arrow end.
    const int u = CalculateTop() - End;
    // Vertical bars get only the thumb, with no frame and no caption.
    if (!horizontal) {
        g.drawPixmap(0, u, thumbPicture(false));
        return picture;
    }
    g.setPen(QColor(0x383838));
    g.drawRect(0, 0, length - 1, Thickness - 1);
    g.drawPixmap(u, 0, thumbPicture(true));
    const QString caption = GetCaption ? GetCaption() : QString();
    if (!caption.isEmpty()) {
        // A dark box sits 15 pixels into the thumb behind the caption, and the text is centred
        // over the thumb's full length.
        g.fillRect(u + 15, 2, 30, 11, QColor(0x575757));
        const QFont font = AppFont::arial(11, true);
        g.setFont(font);
        g.setPen(Qt::white);
        const int textWidth = g.fontMetrics().horizontalAdvance(caption);
        g.drawText(u + (Thumb - textWidth) / 2, 12, caption);
    }
    return picture;
}

void SequencerScrollBar::Paint_Me()
{
    // A zero-sized bar keeps its old PIC.
    if (width() < 1 || height() < 1)
        return;
    PIC = QPixmap(size());
    PIC.fill(QColor(0x808080));
    QPainter g(&PIC);
    if (Orient == 0) {
        // Down_DEC and Down_INC are 0 or 1, choosing the released or pressed End-wide frame from
        // each arrow picture.
        g.drawPixmap(0, 0, Pictures::Scroll_Slv_VT(), End * Down_DEC, 0, End, End);
        g.drawPixmap(0, height() - End, Pictures::Scroll_Slv_VB(), End * Down_INC, 0, End, End);
        g.drawPixmap(0, End, trackPicture());
    } else {
        g.drawPixmap(0, 0, Pictures::Scroll_Slv_HL(), End * Down_DEC, 0, End, End);
        g.drawPixmap(width() - End, 0, Pictures::Scroll_Slv_HR(), End * Down_INC, 0, End, End);
        g.drawPixmap(End, 0, trackPicture());
    }
    update();
}

int SequencerScrollBar::along(QPointF point) const
{
    return Orient == 0 ? int(point.y()) : int(point.x());
}

void SequencerScrollBar::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, PIC);
}

void SequencerScrollBar::mousePressEvent(QMouseEvent *event)
{
    // Press state is reset on every press, so a press that hits nothing leaves the bar uncaptured.
    DragON = false;
    Down_DEC = 0;
    Down_INC = 0;
    m_captured = false;
    const QPoint at = event->position().toPoint();
    // The right button only reports the click point and does not scroll.
    if (event->button() == Qt::RightButton) {
        emit Pop_up(at.x(), at.y());
        return;
    }
    emit On_mouseDown();
    switch (track().pressAt(along(event->position()))) {
    case ScrollTrack::Press::Decrease:
        Down_DEC = 1;
        emit Arrow_Start(-1);
        Paint_Me();
        // The first step happens at once; any repeats come from whoever listens to Arrow_Start.
        // Capturing the press makes its release send Arrow_Stop.
        Increase(-1);
        m_captured = true;
        break;
    case ScrollTrack::Press::Increase:
        Down_INC = 1;
        emit Arrow_Start(1);
        Paint_Me();
        Increase(1);
        m_captured = true;
        break;
    case ScrollTrack::Press::PageBack:
        // Page presses are not captured, so their release is ignored and they never repeat.
        Increase(-LargeChange);
        break;
    case ScrollTrack::Press::PageForward:
        Increase(LargeChange);
        break;
    case ScrollTrack::Press::Thumb:
        DragON = true;
        m_captured = true;
        break;
    case ScrollTrack::Press::Nothing:
        break;
    }
}

void SequencerScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_captured && DragON)
        SetPosition(track().dragValue(along(event->position())), true);
}

void SequencerScrollBar::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_captured)
        return;
    m_captured = false;
    // A thumb drag ends quietly, with no On_mouseUp and no Arrow_Stop; DragON stays set until the
    // next press resets it.
    if (DragON)
        return;
    emit On_mouseUp();
    Down_DEC = 0;
    Down_INC = 0;
    emit Arrow_Stop();
    Paint_Me();
}

void SequencerScrollBar::wheelEvent(QWheelEvent *event)
{
    emit On_mouseWheel();
    const int dy = event->angleDelta().y();
    // Wheel down (negative dy) moves the value up by one, and each event moves it one step
    // whatever its size.
    if (dy < 0)
        Increase(1);
    else if (dy > 0)
        Increase(-1);
    // Ignoring the event also lets the parent receive the wheel.
    event->ignore();
}

ScrollRepeatTimer::ScrollRepeatTimer(QObject *parent) : QObject(parent)
{
    // The default clock is steady_clock in milliseconds, so changes to the wall clock do not
    // disturb repeat timing.
    now = [] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    // A placeholder interval; the timer is not started until Start.
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &ScrollRepeatTimer::Event_Action);
}

void ScrollRepeatTimer::Start(SequencerScrollBar *bar, int period, int step)
{
    Scroll = bar;
    m_repeat.Start(now(), period, step);
    timer.setInterval(period);
    timer.start();
}

void ScrollRepeatTimer::Stop()
{
    m_repeat.Stop();
    timer.stop();
}

void ScrollRepeatTimer::Event_Action()
{
    // due reports how many steps are owed at this time, and each is applied as one Increase. The
    // loop stops if the bar has been destroyed and the QPointer has gone null.
    for (int n = m_repeat.due(now()); n > 0 && Scroll; --n)
        Scroll->Increase(m_repeat.step());
}

#pragma once

#include "sequencer/editor/core/ScrollTrack.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// The sequencer editor's painted scroll bar: arrow ends that repeat while
// held (through the host's ScrollRepeatTimer), a page step in the track, a thumb
// to drag and, on a horizontal bar, a label on the thumb that the host
// gives. Its whole image is composed in PIC when something it shows changes.
class SequencerScrollBar : public QWidget {
    Q_OBJECT

public:
    SequencerScrollBar(QWidget *parent, int orient, int max, int largeChange);

    int Value = 0;
    int Max = 100;
    int Orient = 0; // 0 vertical, 1 horizontal
    int LargeChange = 10;
    int Min = 0;
    int Down_INC = 0;
    int Down_DEC = 0;
    bool DragON = false;
    QPixmap PIC;
    // The label on a horizontal bar's thumb; none without it.
    std::function<QString()> GetCaption;

    // A new range written by the host; the value follows into it, unseen
    // until the next rebuild.
    void setMax(int max);
    void SetPosition(int value, bool raise);
    void Increase(int delta);
    void setSize(int length);
    void setBounds(int left, int top, int width, int height);
    int CalculateTop() const;
    ScrollTrack track() const;
    void Paint_Me();

signals:
    void Changed();
    void Arrow_Start(int step);
    void Arrow_Stop();
    void On_mouseDown();
    void On_mouseUp();
    void On_mouseWheel();
    void Pop_up(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int along(QPointF point) const;
    QPixmap trackPicture() const;
    bool m_captured = false;
};

// Repeats a held arrow end: one Increase of the bar every period from Start
// until Stop. Its time comes from `now`, which tests replace to step it.
class ScrollRepeatTimer : public QObject {
    Q_OBJECT

public:
    explicit ScrollRepeatTimer(QObject *parent = nullptr);

    QPointer<SequencerScrollBar> Scroll;
    QTimer timer;
    std::function<qint64()> now;

    void Start(SequencerScrollBar *bar, int period, int step);
    void Stop();
    void Event_Action();

private:
    ArrowRepeat m_repeat;
};

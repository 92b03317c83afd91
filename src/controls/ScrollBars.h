#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QListWidget;

// The picture-drawn scroll bar (PictureScrollBar, 42-pixel thumb) and slider bar
// (PictureSliderBar, 60-pixel thumb): an integer Value between 0 and Max,
// changed by clicks, drags and the wheel, optionally following a list box.
class ScrollBarBase : public QWidget {
    Q_OBJECT

public:
    int Value = 0;
    int Max = 100;
    int Orient = 0; // 0 vertical, any other value horizontal
    QPointer<QListWidget> LSB;
    int LargeChange = 10;

    // Pixels the thumb moves per step; 0 when the bar has no room or no range.
    float ratio() const;
    int CalculateTop() const;
    int thumbOffset() const;
    int length() const { return Orient == 0 ? height() : width(); }
    int thickness() const { return Orient == 0 ? width() : height(); }

    QImage Scroll_Ver() const;
    QImage Scroll_Hor();

    bool Mouse_Down(int x, int y);
    // Whether the press being held landed on the thumb (its release ends a drag).
    bool thumbHeld() const { return m_dragging; }
    void Mouse_Drag(int x, int y);
    bool Mouse_Wheel(int x, int y, int deltaX, int deltaY);

signals:
    void Changed();
    // Asked at every repaint of a horizontal bar for the text on its thumb.
    void GetCaption(QString &text);

protected:
    ScrollBarBase(QWidget *parent, int thumb);

    void Increase(int step);
    virtual void positionFromUser(int position) = 0;
    virtual void followList() = 0;
    virtual QImage horizontalThumb() const = 0;
    virtual void paintEnds(QPainter &g) = 0;
    void takeListRange();
    // Moves to the position held between 0 and Max; false when the value stays.
    bool takePosition(int position);
    // Brings the list box the bar follows to the bar's value.
    void scrollList();
    void Paint_Me();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_thumb;
    bool m_dragging = false;
};

class PictureScrollBar : public ScrollBarBase {
    Q_OBJECT

public:
    explicit PictureScrollBar(QWidget *parent = nullptr);

    void SetPosition(int position);
    void SetMax();

protected:
    void positionFromUser(int position) override { SetPosition(position); }
    void followList() override { SetMax(); }
    QImage horizontalThumb() const override;
    void paintEnds(QPainter &g) override;
};

class PictureSliderBar : public ScrollBarBase {
    Q_OBJECT

public:
    explicit PictureSliderBar(QWidget *parent = nullptr);

    void SetPosition(int position, bool raise);
    void SetMax(int maximum);
    void SetValue(int position);
    QImage Thumb_H() const;

protected:
    void positionFromUser(int position) override { SetPosition(position, true); }
    void followList() override { SetMax(Max); }
    QImage horizontalThumb() const override { return Thumb_H(); }
    void paintEnds(QPainter &g) override;
};

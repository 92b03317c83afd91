#pragma once

#include <QWidget>

// The LED check boxes: a click anywhere flips Value and raises Clicked;
// SetValue changes it silently. LedCheckBox shows the LED alone,
// CaptionedLedCheckBox the LED and a caption on a dark ground, TransparentLedCheckBox the
// LED and a caption over whatever lies behind it.
class LedCheckBox : public QWidget {
    Q_OBJECT

public:
    explicit LedCheckBox(QWidget *parent = nullptr);

    bool Value = false;
    int GroupType = 0;

    void SetValue(bool on);
    bool Event_MouseDown(int x, int y);

signals:
    void Clicked();
    void OpenMe();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    virtual void Event_Open();
    virtual void PaintMe(QPainter &g);
    const QPixmap &led() const;

private:
    bool m_opened = false;
};

class CaptionedLedCheckBox : public LedCheckBox {
    Q_OBJECT

public:
    explicit CaptionedLedCheckBox(QWidget *parent = nullptr);

    QString Caption;
    QRgb fcolor = 0xFFFFFF;
    int tSize = 11;

protected:
    void Event_Open() override;
    void PaintMe(QPainter &g) override;
    bool m_fill = true;
};

class TransparentLedCheckBox : public CaptionedLedCheckBox {
    Q_OBJECT

public:
    explicit TransparentLedCheckBox(QWidget *parent = nullptr);

    void SetCaption(const QString &text);
};

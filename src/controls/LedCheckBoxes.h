#pragma once

#include <QWidget>

// The LED check boxes: a click anywhere flips Value and raises Clicked;
// SetValue changes it silently. LedCheckClass shows the LED alone,
// LedCheckClassLb the LED and a caption on a dark ground, GF_CheckClass the
// LED and a caption over whatever lies behind it.
class LedCheckClass : public QWidget {
    Q_OBJECT

public:
    explicit LedCheckClass(QWidget *parent = nullptr);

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

class LedCheckClassLb : public LedCheckClass {
    Q_OBJECT

public:
    explicit LedCheckClassLb(QWidget *parent = nullptr);

    QString Caption;
    QRgb fcolor = 0xFFFFFF;
    int tSize = 11;

protected:
    void Event_Open() override;
    void PaintMe(QPainter &g) override;
    bool m_fill = true;
};

class GF_CheckClass : public LedCheckClassLb {
    Q_OBJECT

public:
    explicit GF_CheckClass(QWidget *parent = nullptr);

    void SetCaption(const QString &text);
};

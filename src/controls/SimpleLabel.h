#pragma once

#include <QImage>
#include <QWidget>

// A one-line drawn label: centred text on its own background, or, when
// transparent, left-aligned text over whatever lies behind it.
class SimpleLabel : public QWidget {
    Q_OBJECT

public:
    explicit SimpleLabel(QWidget *parent = nullptr);

    QString TextFont;
    int FontSize = 0;
    QRgb ForeColor = 0;
    bool Bold = false;
    QRgb BackColor = 0;
    QImage PPP;
    QString xCaption;
    bool Transp = false;

    void InitializeMe(const QString &caption, const QString &font, int size, bool bold, int ignored, QRgb backColor,
                      QRgb foreColor, bool transparent);
    void Caption(const QString &text);
    void PaintMe(QPainter &painter);
    void setBounds(int left, int top, int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_showRendering = false;
};

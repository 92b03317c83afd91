#pragma once

#include <QImage>
#include <QWidget>

// A label that describes one parameter message in two lines ("Trn ..." for
// one sent, "Rec ..." for one received) or shows a one-line caption. Text is
// rendered once into its own picture; a repaint only copies that picture.
class StatusLabel : public QWidget {
    Q_OBJECT

public:
    explicit StatusLabel(QWidget *parent = nullptr);

    QString xCaption;
    QString TextFont;
    int FontSize = 0;
    QRgb ForeColor = 0;
    bool Bold = false;
    int Justif = 0;
    int OffsetTop = 0;
    int CommandFlag = 0;
    QRgb BackColor = 0;
    QImage PPP;

    void InitializeMe(const QString &caption, const QString &font, int size, QRgb foreColor, bool bold,
                      int justification, QRgb backColor);
    void Caption(const QString &text);
    void CaptionTRN(int nrpn, int value);
    void CaptionREC(int nrpn, int value);
    void setBounds(int left, int top, int width, int height);

    // The two lines that describe a sent or received parameter message.
    static QStringList linesTRN(int nrpn, int value);
    static QStringList linesREC(int nrpn, int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawTwoLines(const QStringList &lines);
};

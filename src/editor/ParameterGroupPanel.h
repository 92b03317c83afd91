#pragma once

#include <QList>
#include <QWidget>

// A parameter group panel: draws the frame and caption of one parameter group
// and the parameter objects of that group, and hands them the mouse. It owns
// no child widgets.
class ParameterGroupPanel : public QWidget {
    Q_OBJECT

public:
    ParameterGroupPanel(int groupType, QWidget *parent);

    QList<int> CntNo;    // program bytes shown, ascending
    int CurControl = 0;  // byte that took the last accepted press
    int ParEnd = -1;     // last index of CntNo
    const int GroupType; // the group shown (1-19, 21, 22)
    int mLeft = 0;
    int mTop = 0;
    int mWidth = 0;
    int mHeight = 0;
    bool isVisible = false;

    int FindControl(int x, int y) const;
    void Par_SetValue(int byte, int value);
    void ParamS_SetValueS();
    void ShowMe();
    void HideMe();
    void setPosition(int left, int top);
    void setSize();
    void InitializeMe();
    void PopParMenu(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void PaintMe(QPainter &painter);
    void PaintRect(QPainter &painter);
    void PrintCap(QPainter &painter);
    void MakeOsc1(QPainter &painter);
    void MakeENV(QPainter &painter);
    void MakeTRACKS(QPainter &painter);
    void PaintSeqPlay(QPainter &painter);
    void captionGap(QPainter &painter, int left, int textWidth);
    QRect parameterRect(int byte) const;

    bool m_dragging = false;
};

#pragma once

#include <QImage>
#include <QWidget>

#include <array>

// A four-stage envelope (attack, decay, sustain, release) drawn as a line
// graph whose attack, decay and release handles can be dragged; each change
// goes through the parameter-change path as if its knob had been turned, and
// each press on a handle records one undo step.
class EnvelopeGraph : public QWidget {
    Q_OBJECT

public:
    explicit EnvelopeGraph(QWidget *parent = nullptr);

    std::array<bool, 11> Box {};
    int CurrentX = 0, CurrentY = 0;
    bool Down = false;
    int DownIndex = 0;
    bool DragOn = false;
    int DValX = 0, DvalY = 0;
    int EHeight = 0, Eleft = 0, ETop = 0, EWidth = 0;
    bool HasGrid = false;
    bool HasMidGrid = false;
    int MaxX = 127, MaxY = 127, MinY = 0;
    int NumberOfLines = 3;
    int offset = 0;
    float Scale = 0;
    std::array<bool, 13> SkipY {};
    QImage SLF;
    std::array<int, 13> ValueX {}, ValueY {}, XX {}, YY {};
    int xxx = 0, yyy = 0;
    QImage SLFbk;
    bool HasBk = false;
    float ScaleWN = 1;
    int Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;
    int NRPN1 = 0, NRPN2 = 0, NRPN3 = 0, NRPN4 = 0;

    void Initialize(int left, int top, int width, int height, int ignored, bool hasBk, bool hasGrid);
    void PaintMe();
    void PaintMeP();
    void ParEnvel();
    void SetValueX(int point, int value);
    void SetValueY(int point, int value);
    void ValueChangedX(int point, int value);
    void ValueChangedY(int point, int value);
    void ScaleMe(float scale) { ScaleWN = scale; }
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void Resized() { ParEnvel(); }
    void SetValue(int kind, int value);
    void SetValueS(int attack, int decay, int sustain, int release);
    void InitializePar(int p1, int p2, int p3, int p4);
    void InitializeNR(int n1, int n2, int n3, int n4);

    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawLinesAndHandles(QPainter &g);
    bool m_tracking = false;
};

#pragma once

#include "model/ParameterControl.h"

#include <QWidget>

#include <memory>

// Shows one program parameter on its own: a parameter object of its own,
// forwarded every mouse event, showing after each event the value that the
// parameter table holds for its byte.
class SingleParameterControl : public QWidget {
    Q_OBJECT

public:
    explicit SingleParameterControl(QWidget *parent = nullptr);

    int LayerType = 0;
    std::unique_ptr<ParameterControl> XarV;

    void InitializeMe(int byte, int group, const QString &caption, int left, int top, int width, int height,
                      int min, int max, int kind, int format, int nrpn);
    void Par_SetValueNS(int layer, int value);
    void Par_SetValueWS(int layer, int value);

    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int tableValue() const;
    bool m_tracking = false;
};

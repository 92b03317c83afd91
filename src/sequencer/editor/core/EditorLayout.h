#pragma once

#include <QRect>

#include <array>

// Where the editor container puts its controls for its size. The surface
// takes exactly the size asked for when both sides are at least 1;
// otherwise it keeps its previous size.
struct EditorLayout {
    static constexpr QPoint SurfaceOrigin {76, 44};
    static constexpr int LaneHeight = 127;
    static constexpr int CaptionHeight = 20;
    static constexpr int BarThickness = 18;

    QSize surfaceRequest;
    QSize surface;
    QRect sliderT;
    QRect velocityLane;
    QRect velocityCaptions;
    QRect tieCaptions;
    QRect sliderL;
    std::array<QPoint, 6> trackButtons {};
    QPoint trackLabel;
    QPoint infoText;
    QPoint velocityLabel;
    QPoint tieLabel;

    static EditorLayout forSize(QSize container, QSize previousSurface);
};

/*
 * Lays out the editor container from its size: the surface gets the height left over after the
 * fixed rows beneath it, and every other control is placed from the surface's right edge or from
 * the bottom of the row above. The surface is settled first because each later position depends on
 * it.
 */
#include "sequencer/editor/core/EditorLayout.h"

EditorLayout EditorLayout::forSize(QSize container, QSize previousSurface)
{
    EditorLayout l;
    int h = container.height()
            - (SurfaceOrigin.y() + 2 + LaneHeight + 2 + CaptionHeight + 2 + CaptionHeight + 2 + BarThickness + 10);
    // With a container shorter than the fixed rows, h becomes 20 and the request's height becomes
    // 20 - 20 = 0, so the surface keeps its previous size. The fixed rows add up to
    // 44+2+127+2+20+2+20+2+18+10 = 247 pixels.
    if (h < 10)
        h = 20;
    l.surfaceRequest = QSize(container.width() - SurfaceOrigin.x() - 20, h - 20);
    const bool takes = l.surfaceRequest.width() >= 1 && l.surfaceRequest.height() >= 1;
    l.surface = takes ? l.surfaceRequest : previousSurface;
    const int x = SurfaceOrigin.x();
    const int w = l.surface.width();
    l.sliderT = QRect(x + w + 3, SurfaceOrigin.y(), BarThickness, l.surface.height());
    const int y1 = SurfaceOrigin.y() + l.surface.height() + 2;
    l.velocityLane = QRect(x, y1, w, LaneHeight);
    l.trackLabel = QPoint(10, y1);
    for (int i = 0; i < 6; ++i)
        l.trackButtons[i] = QPoint(12, y1 + 20 + 18 * i);
    const int y2 = y1 + LaneHeight + 2;
    l.velocityCaptions = QRect(x, y2, w, CaptionHeight);
    l.velocityLabel = QPoint(44, y2);
    const int y3 = y2 + CaptionHeight + 2;
    l.tieCaptions = QRect(x, y3, w, CaptionHeight);
    l.tieLabel = QPoint(44, y3);
    l.sliderL = QRect(x, y3 + CaptionHeight + 2, w, BarThickness);
    l.infoText = QPoint(50, y3 + CaptionHeight + 18);
    return l;
}

#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

class SoundGenerator;
class QPainter;

// The morph graph of the morpher: for every row that takes part, three small
// boxes at the value in the source, the target and the current step, drawn
// in the colour of the parameter's group over the pad picture.
class MorphGraph {
public:
    explicit MorphGraph(SoundGenerator &engine);

    int mh_Left = 0;
    int mh_Top = 0;
    int mh_Width = 0;
    int mh_Height = 0;
    QImage mh_PPP_image;
    QList<QRgb> mh_Kolory;

    void mh_InitializeMe(int left, int top, int width, int height);
    // Rebuilds the plot for a morph step (0-100) and draws it.
    void mh_SetGraph(QPainter &surface, int step);
    void mh_PaintGraph(QPainter &surface);

private:
    SoundGenerator &m_engine;
};

/*
 * Draws the morph graph into an image kept between paints. mh_InitializeMe sizes the image and
 * fills the colour table, mh_SetGraph has the engine compute a step's plot, and mh_PaintGraph
 * draws that plot over the pad picture and copies the image to the surface at mh_Left and mh_Top.
 * Until mh_InitializeMe runs the image is null and painting does nothing.
 */
#include "soundtools/MorphGraph.h"

#include "generator/core/SoundGenerator.h"
#include "ui/Pictures.h"

#include <QPainter>

namespace {

constexpr int ColourCount = 257;
constexpr int BoxHeight = 4;

constexpr QRgb FirstColours[32] = {
    0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB,
    0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0,
    0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0, 0x11EEE9, 0xEDCE96, 0xFF8000,
    0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A,
};

}

MorphGraph::MorphGraph(SoundGenerator &engine) : m_engine(engine) {}

void MorphGraph::mh_InitializeMe(int left, int top, int width, int height)
{
    mh_Left = left;
    mh_Top = top;
    mh_Width = width;
    mh_Height = height;
    m_engine.mh_Width = width;
    mh_PPP_image = QImage(width, height, QImage::Format_RGB32);
    mh_PPP_image.fill(Qt::black);
    // Entries 0-31 come from FirstColours, 32-127 form a ramp (entry 64 gives 128, 128, 128), and
    // 128-256 stay black.
    mh_Kolory = QList<QRgb>(ColourCount, qRgb(0, 0, 0));
    for (int entry = 0; entry < 32; ++entry)
        mh_Kolory[entry] = 0xFF000000 | FirstColours[entry];
    for (int entry = 32; entry < 128; ++entry)
        mh_Kolory[entry] = qRgb(2 * entry, 2 * entry, 256 - 2 * entry);
}

void MorphGraph::mh_SetGraph(QPainter &surface, int step)
{
    m_engine.plotStep(step);
    mh_PaintGraph(surface);
}

void MorphGraph::mh_PaintGraph(QPainter &surface)
{
    if (m_engine.mh_Par_End <= 0 || mh_PPP_image.isNull())
        return;
    QPainter g(&mh_PPP_image);
    g.drawPixmap(0, 0, Pictures::morphpic());
    // The box width is the spacer truncated, and each row's x is its index times the spacer; with
    // a spacer of 6.9, row 3 starts at x 20.
    const int width = int(m_engine.mh_Spacer);
    for (int i = 0; i <= m_engine.mh_Par_End; ++i) {
        const int group = m_engine.mh_Par_G[i];
        // A group outside the colour table is drawn in black.
        g.setPen(QColor(group >= 0 && group < mh_Kolory.size() ? mh_Kolory[group] : qRgb(0, 0, 0)));
        g.setBrush(Qt::NoBrush);
        const int x = int(float(i) * m_engine.mh_Spacer);
        for (int value : {m_engine.mh_Par_MA[i], m_engine.mh_Par_DA[i], m_engine.mh_Par_RA[i]})
            g.drawRect(x, value, width - 1, BoxHeight - 1);
    }
    g.end();
    surface.drawImage(mh_Left, mh_Top, mh_PPP_image);
}

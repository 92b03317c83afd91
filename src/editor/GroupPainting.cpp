/*
 * Paints the parameter group panels. It picks a drawing by group type, lays down the background
 * picture, rounded frames and a centred caption, then draws each of the panel's parameter controls
 * on top. paintEvent runs PaintMe and, for group 18 only, adds the PLAY label afterward. Each Make
 * function starts from PaintRect or the background picture, so the frame and caption are in place
 * before any extras are drawn.
 */
#include "controls/ControlText.h"
#include "controls/ParameterPicture.h"
#include "editor/ParameterGroupPanel.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using AppFont::arial;

namespace {

const QColor FrameColour(0xF0, 0xF0, 0xF0);
const QColor LabelColour(0xFF, 0xFF, 0xFF);
const QColor StepFill(0x0F, 0x0F, 0x0F);

void roundedFrame(QPainter &painter, int left, int width, int height)
{
    painter.setPen(QPen(FrameColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame's top edge sits at y 8.5, so a caption with baseline 13 crosses it. Antialiasing
    // is switched off again afterward so the painter's later drawing is not smoothed.
    painter.drawRoundedRect(QRectF(left + 0.5, 8.5, width, height), 5, 5);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

}

void ParameterGroupPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintMe(painter);
    // The PLAY label is drawn after PaintMe, so it lands over the controls.
    if (GroupType == 18)
        PaintSeqPlay(painter);
}

void ParameterGroupPanel::PaintMe(QPainter &painter)
{
    // When the isVisible member is false, the panel draws nothing, not even its controls.
    if (!isVisible)
        return;
    switch (GroupType) {
    case 3:
    case 12: MakeENV(painter); break;
    case 18: MakeTRACKS(painter); break;
    case 1: MakeOsc1(painter); break;
    default: PaintRect(painter); break;
    }
    // The controls are drawn after every background, so they always sit on top. CntNo holds the
    // byte numbers of this panel's parameters.
    for (int byte : CntNo)
        ParameterPicture::GetImage(painter, ParameterTable::ParameterObject(byte));
}

void ParameterGroupPanel::PaintRect(QPainter &painter)
{
    // Group 22 gets a flat dark fill with no picture, frame or caption.
    if (GroupType == 22) {
        painter.fillRect(rect(), StepFill);
        return;
    }
    painter.drawPixmap(0, 0, Pictures::ParGBack());
    roundedFrame(painter, 6, width() - 12, height() - 12);
    PrintCap(painter);
}

// Redraws the background over the frame's top edge where a caption will stand.
void ParameterGroupPanel::captionGap(QPainter &painter, int left, int textWidth)
{
    // The gap is copied from the same x position of the background picture, so it matches what
    // lies under the frame. It is 8 pixels wider than the text, 4 on each side.
    painter.drawPixmap(left - 4, 0, textWidth + 8, 12, Pictures::ParGBack(), left, 0, textWidth + 8, 13);
}

void ParameterGroupPanel::PrintCap(QPainter &painter)
{
    const QString caption = ParameterTable::GrpName(GroupType);
    painter.setFont(arial(12, true));
    const int textWidth = QFontMetrics(painter.font()).horizontalAdvance(caption);
    // A frame narrower than its panels cuts the last one: the caption centres
    // on the part that shows.
    const int shown = parentWidget() ? std::clamp(parentWidget()->width() - x(), 0, width()) : width();
    // Example: with 300 pixels showing and a caption 80 pixels wide, x is 110, and the gap is
    // cleared from 106 to 194.
    const int x = (shown - textWidth) / 2;
    captionGap(painter, x, textWidth);
    painter.setPen(FrameColour);
    painter.drawText(x, 13, caption);

    // Labels of the pairs of small LP/HP buttons.
    int filterLabel = 0;
    // Only groups 8, 9 and 7 get a FILTER label, each at its own fixed x position.
    if (GroupType == 8)
        filterLabel = 308;
    else if (GroupType == 9)
        filterLabel = 326;
    else if (GroupType == 7)
        filterLabel = 506;
    if (filterLabel) {
        painter.setFont(arial(11, false));
        painter.setPen(LabelColour);
        painter.drawText(filterLabel, 63, QStringLiteral("FILTER"));
    }
}

void ParameterGroupPanel::MakeOsc1(QPainter &painter)
{
    painter.drawPixmap(0, 0, Pictures::ParGBack());
    // Two frames are drawn: the main one spans 6 to 334 and a second one spans 346 to 432. The
    // group caption is centred over the first 340 pixels.
    roundedFrame(painter, 6, 328, height() - 12);
    roundedFrame(painter, 346, 86, height() - 12);
    painter.setFont(arial(12, true));
    const QFontMetrics metrics(painter.font());
    const QString caption = ParameterTable::GrpName(1);
    const int textWidth = metrics.horizontalAdvance(caption);
    const int x = (340 - textWidth) / 2;
    captionGap(painter, x, textWidth);
    painter.setPen(FrameColour);
    painter.drawText(x, 13, caption);
    const QString slop = QStringLiteral("SLOP");
    const int slopWidth = metrics.horizontalAdvance(slop);
    // SLOP gets its own gap in the frame, starting 4 pixels before its text at 371.
    painter.drawPixmap(367, 0, slopWidth + 8, 12, Pictures::ParGBack(), 371, 0, slopWidth + 8, 13);
    painter.drawText(371, 13, slop);
}

void ParameterGroupPanel::MakeENV(QPainter &painter)
{
    PaintRect(painter);
    // The envelope backdrop goes at x 326 for group 12 and at x 424 for group 3, always 15 pixels
    // down.
    painter.drawPixmap(GroupType == 12 ? 326 : 424, 15, Pictures::EnvNew(), 0, 0, 216, 71);
}

void ParameterGroupPanel::MakeTRACKS(QPainter &painter)
{
    PaintRect(painter);
    painter.setFont(arial(11, false));
    painter.setPen(LabelColour);
    // Labels read Track 2 to Track 6. Each is set level with the top of parameters 399 to 403,
    // with its baseline 14 pixels lower.
    for (int i = 1; i <= 5; ++i)
        painter.drawText(10, ParameterTable::ParV(398 + i).Top + 14,
                         QStringLiteral("Track ") + QString::number(i + 1) + QLatin1Char(':'));
}

void ParameterGroupPanel::PaintSeqPlay(QPainter &painter)
{
    if (!isVisible)
        return;
    painter.setFont(arial(11, false));
    painter.setPen(LabelColour);
    const QString play = QStringLiteral("PLAY");
    painter.drawText((width() - QFontMetrics(painter.font()).horizontalAdvance(play)) / 2, 62, play);
}

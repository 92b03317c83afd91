/*
 * Gives each parameter object a picture the size of its entry and draws into it. PaintCnt lays the
 * matching slice of the panel background first, then a label box, a knob frame or LEDs chosen by
 * CntType and xValue. PaintCap writes the caption over that at a height that depends on the type.
 * install hooks ParameterImage into ParameterControl so that objects made afterwards carry one.
 * GetImage and GetImageLT copy the picture onto a host's painter; GetImageLT first moves the entry
 * for the duration of the call.
 */
#include "controls/ParameterPicture.h"

#include "controls/ControlText.h"
#include "model/ParameterControl.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

namespace {

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb ValueBoxText = 0xFFB0B0;
constexpr int FrameSize = 56;

class ParameterImage : public ParameterControl::Picture {
public:
    QImage ImageX;

    void PaintCnt(const ParameterControl &object) override;
    void PaintCap(const ParameterControl &object) override;

private:
    void fitTo(const ParameterControl::Entry &e);
};

// Only a change of size reallocates the picture, so repeated paints reuse it; a newly allocated
// picture starts black.
void ParameterImage::fitTo(const ParameterControl::Entry &e)
{
    if (ImageX.width() != e.Width || ImageX.height() != e.Height) {
        ImageX = QImage(e.Width, e.Height, QImage::Format_ARGB32_Premultiplied);
        ImageX.fill(Qt::black);
    }
}

// Copies the top-left 21 by 12 pixels of the LED pixmap to (x, y).
void drawLed(QPainter &g, const QPixmap &led, int x, int y)
{
    g.drawPixmap(x, y, led, 0, 0, 21, 12);
}

void ParameterImage::PaintCnt(const ParameterControl &object)
{
    const ParameterControl::Entry &e = object.entry();
    fitTo(e);
    QPainter g(&ImageX);
    // The background is cut from the panel picture at the object's place inside its parent, so the
    // picture matches the panel around it.
    g.drawPixmap(0, 0, Pictures::ParGBack(), e.Left + object.ParentLeft, e.Top + object.ParentTop, e.Width,
                 e.Height);
    // The centring width is truncated to whole pixels for the label box.
    const int mWidth = static_cast<int>(object.centringWidth());
    const int value = e.xValue;
    switch (e.CntType) {
    case 0: {
        g.drawPixmap(0, 0, Pictures::LabelBoxL(), 0, 0, mWidth, 16);
        // The 14-pixel right cap overlaps the last 14 pixels of the left part: with mWidth 80, the
        // cap starts at x 66.
        g.drawPixmap(mWidth - 14, 0, Pictures::LabelBoxR(), 0, 0, 14, 16);
        const QFont f = AppFont::arial(10);
        const QString text = object.xCaption.toUpper();
        ControlText::draw(g, f, ValueBoxText, ControlText::centred(f, text, object.centringWidth()), 12, text);
        break;
    }
    case 3: {
        // Frame KnobIndex is cut from a strip of 56-pixel frames laid side by side; for example,
        // KnobIndex 10 starts at x 560 in the strip.
        g.drawPixmap(static_cast<int>((e.Width - 50) * 0.5), 0, Pictures::KnobFilmStrip(),
                     FrameSize * object.KnobIndex, 0, FrameSize, FrameSize);
        const QFont f = AppFont::arial(10);
        ControlText::draw(g, f, White, ControlText::centred(f, object.xCaption, object.centringWidth()), 48,
                          object.xCaption);
        break;
    }
    case 101:
        // Values 1 and 2 both show the lit LED and 0 shows it dark; any other value leaves only
        // the background.
        if (value == 0 || value == 1 || value == 2)
            drawLed(g, value == 0 ? Pictures::LED_Rect0() : Pictures::LED_Rect1(), (e.Width - 21) / 2, 3);
        break;
    case 102:
        if (value >= 0 && value <= 2) {
            // Two LEDs 20 pixels apart, centred as a 30-pixel pair: 1 lights the left one, 2 the
            // right one, and 0 neither. With Width 70, x0 is 20, so the LEDs start at 20 and 40.
            const int x0 = (e.Width - 30) / 2;
            drawLed(g, value == 1 ? Pictures::LED_lphp1() : Pictures::LED_lphp0(), x0, 0);
            drawLed(g, value == 2 ? Pictures::LED_lphp1() : Pictures::LED_lphp0(), x0 + 20, 0);
        }
        break;
    case 103:
        if (value == 0 || value == 1)
            drawLed(g, value == 0 ? Pictures::LED_lphp0() : Pictures::LED_lphp1(), (e.Width - 10) / 2, 0);
        break;
    default:
        break;
    }
}

void ParameterImage::PaintCap(const ParameterControl &object)
{
    const ParameterControl::Entry &e = object.entry();
    fitTo(e);
    QPainter g(&ImageX);
    const QFont f = AppFont::arial(11);
    const int a = ControlText::centred(f, e.Caption, object.centringWidth());
    // The caption baseline follows the control type: 30 for a label box, 61 for a knob, 29 or 21
    // for the LED types. Types without a case get no caption.
    switch (e.CntType) {
    case 0: ControlText::draw(g, f, White, a, 30, e.Caption); break;
    case 3: ControlText::draw(g, f, White, a, 61, e.Caption); break;
    case 101: ControlText::draw(g, f, White, a, 29, e.Caption); break;
    case 103: ControlText::draw(g, f, White, a, 21, e.Caption); break;
    case 102: {
        // d is the same left edge that PaintCnt uses for the LED pair, but computed in double.
        // "Half" starts 6 pixels left of it and "Full" 18 pixels right of it.
        const double d = (e.Width - 30) / 2.0;
        const QFont small = AppFont::arial(10);
        ControlText::draw(g, small, White, static_cast<int>(d - 6), 21, QStringLiteral("Half"));
        ControlText::draw(g, small, White, static_cast<int>(d + 18), 21, QStringLiteral("Full"));
        ControlText::draw(g, f, White, a, 35, e.Caption);
        break;
    }
    default:
        break;
    }
}

}

namespace ParameterPicture {

void install()
{
    // Every object gets a fresh ParameterImage; the object passed in is not looked at.
    ParameterControl::setPictureMaker([](const ParameterControl &) { return std::make_unique<ParameterImage>(); });
}

const QImage *image(ParameterControl &object)
{
    // dynamic_cast yields null both when the object holds no picture and when its picture is not a
    // ParameterImage.
    const auto *picture = dynamic_cast<const ParameterImage *>(object.ImageX.get());
    return picture ? &picture->ImageX : nullptr;
}

void GetImage(QPainter &painter, ParameterControl &object)
{
    if (!object.entry().Visible)
        return;
    if (const QImage *picture = image(object))
        painter.drawImage(object.entry().Left, object.entry().Top, *picture);
}

void GetImageLT(QPainter &painter, ParameterControl &object, int left, int top)
{
    ParameterControl::Entry &e = object.entry();
    // The entry is moved only for this call and its old Left and Top are put back afterwards.
    // setValueNS runs with the unchanged value while the entry holds the new place.
    const int oldLeft = e.Left;
    const int oldTop = e.Top;
    e.Left = left;
    e.Top = top;
    object.setValueNS(e.xValue);
    if (const QImage *picture = image(object))
        painter.drawImage(left, top, *picture);
    e.Left = oldLeft;
    e.Top = oldTop;
}

}

/*
 * Renders its text into an off-screen image, PPP; a repaint only copies that image. InitializeMe
 * must run first: it sizes PPP to the widget's current size, at least 1x1, and stores the style.
 * Until then, Caption and the two-line forms only store text. CaptionTRN and CaptionREC take their
 * lines from linesTRN and linesREC, a message line plus the parameter's caption, and draw them in
 * white over the background picture. A mouse release sends click code 30 with its position through
 * ParameterChange.
 */
#include "editor/StatusLabel.h"

#include "controls/ControlText.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "programs/CommandDispatch.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// NRPN numbers from 1024 up are global and map to no program byte; the receive line shows them as
// MAIN PAR n-1024.
constexpr int GlobalNrpnBase = 1024;
constexpr int ClickCode = 30;
constexpr int TwoLineSize = 16;
constexpr int SecondLineSize = 10;
constexpr QRgb White = 0xFFFFFF;

QString message(const QString &prefix, int nrpn, int value)
{
    // message("Trn PAR:12", 80, 64) gives "Trn PAR:12 - NRPN: 80 Val: 64".
    return prefix + QStringLiteral(" - NRPN: %1 Val: %2").arg(nrpn).arg(value);
}

}

StatusLabel::StatusLabel(QWidget *parent)
    : QWidget(parent)
{
}

void StatusLabel::InitializeMe(const QString &caption, const QString &font, int size, QRgb foreColor, bool bold,
                               int justification, QRgb backColor)
{
    // The image keeps the size the widget had at this call.
    PPP = QImage(qMax(width(), 1), qMax(height(), 1), QImage::Format_ARGB32_Premultiplied);
    xCaption = caption;
    TextFont = font;
    FontSize = size;
    ForeColor = foreColor;
    Bold = bold;
    Justif = justification;
    BackColor = backColor;
    Caption(xCaption);
}

void StatusLabel::Caption(const QString &text)
{
    xCaption = text;
    if (PPP.isNull())
        return;
    QPainter g(&PPP);
    g.fillRect(0, 0, width(), height(), QColor::fromRgb(BackColor));
    // Text starts 2 pixels in, with its baseline at OffsetTop + FontSize.
    ControlText::draw(g, AppFont::arial(FontSize, Bold), ForeColor, 2, OffsetTop + FontSize, xCaption);
    update();
}

QStringList StatusLabel::linesTRN(int nrpn, int value)
{
    if (nrpn >= GlobalNrpnBase)
        return {QStringLiteral("Trn  NRPN: %1 Val: %2").arg(nrpn).arg(value), QString()};
    // PAMP turns the NRPN number into its program byte, whose caption becomes the second line.
    const int byte = ParameterTable::PAMP(nrpn);
    return {message(QStringLiteral("Trn PAR:%1").arg(byte), nrpn, value), ParameterTable::ParV(byte).Caption};
}

QStringList StatusLabel::linesREC(int nrpn, int value)
{
    if (nrpn >= GlobalNrpnBase)
        return {message(QStringLiteral("Rec MAIN PAR:%1").arg(nrpn - GlobalNrpnBase), nrpn, value), QString()};
    const int byte = ParameterTable::PAMP(nrpn);
    // Same test for a number that no parameter uses as the receive path's.
    if (byte == 0 && nrpn > 0)
        return {message(QStringLiteral("Rec PAR: ???"), nrpn, value), QString()};
    return {message(QStringLiteral("Rec PAR:%1").arg(byte), nrpn, value), ParameterTable::ParV(byte).Caption};
}

void StatusLabel::CaptionTRN(int nrpn, int value)
{
    drawTwoLines(linesTRN(nrpn, value));
}

void StatusLabel::CaptionREC(int nrpn, int value)
{
    drawTwoLines(linesREC(nrpn, value));
}

void StatusLabel::drawTwoLines(const QStringList &lines)
{
    xCaption = lines.value(0);
    // FontSize is set even without an image, so a later Caption also draws at size 16.
    FontSize = TwoLineSize;
    if (PPP.isNull())
        return;
    QPainter g(&PPP);
    g.drawPixmap(0, 0, Pictures::ParGBack());
    ControlText::draw(g, AppFont::arial(TwoLineSize, true), White, 2, TwoLineSize, xCaption);
    // The second line's baseline, at 26, sits just under the first line.
    ControlText::draw(g, AppFont::arial(SecondLineSize), White, 2, TwoLineSize + SecondLineSize, lines.value(1));
    update();
}

void StatusLabel::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void StatusLabel::paintEvent(QPaintEvent *)
{
    if (PPP.isNull())
        return;
    QPainter g(this);
    g.drawImage(0, 0, PPP);
}

void StatusLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes Qt deliver the matching release to this widget.
    event->accept();
}

void StatusLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    ParameterChange::SendChangeMessage(0, ClickCode, at.x(), at.y());
}

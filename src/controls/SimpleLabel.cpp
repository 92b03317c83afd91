/*
 * Draws a one-line label in one of two ways. One is from the image PPP, with the text centred over
 * BackColor. The other, in transparent mode, draws left-aligned text straight onto the widget.
 * Caption renders PPP and forces one opaque paint even in transparent mode; later transparent
 * paints draw only the text at x 2. setBounds resets PPP to transparent at the new size, so a
 * caption shows in the opaque rendering again only after Caption runs.
 */
#include "controls/SimpleLabel.h"

#include "controls/ControlText.h"
#include "ui/AppFont.h"

#include <QPainter>

SimpleLabel::SimpleLabel(QWidget *parent) : QWidget(parent)
{
}

void SimpleLabel::InitializeMe(const QString &caption, const QString &font, int size, bool bold, int,
                               QRgb backColor, QRgb foreColor, bool transparent)
{
    Transp = transparent;
    xCaption = caption;
    TextFont = font;
    FontSize = size;
    ForeColor = foreColor;
    Bold = bold;
    BackColor = backColor;
    Caption(caption);
}

void SimpleLabel::Caption(const QString &text)
{
    // Each side is at least one pixel, so a widget of zero size still gets a usable image.
    PPP = QImage(qMax(width(), 1), qMax(height(), 1), QImage::Format_ARGB32_Premultiplied);
    xCaption = text;
    PPP.fill(QColor::fromRgb(BackColor));
    QPainter g(&PPP);
    const QFont f = AppFont::make(TextFont, FontSize, Bold ? QFont::Bold : QFont::Normal);
    // The baseline sits at FontSize+1 pixels, so the text hangs from the top edge.
    ControlText::draw(g, f, ForeColor, ControlText::centred(f, text, width()), FontSize + 1, text);
    // The opaque rendering shows at once, in both modes, until the next paint.
    m_showRendering = true;
    // repaint paints at once, so this paint uses up the flag and the next paint in transparent
    // mode is text only.
    repaint();
}

void SimpleLabel::PaintMe(QPainter &painter)
{
    painter.drawImage(0, 0, PPP);
}

void SimpleLabel::setBounds(int left, int top, int w, int h)
{
    setGeometry(left, top, w, h);
    PPP = QImage(qMax(w, 1), qMax(h, 1), QImage::Format_ARGB32_Premultiplied);
    PPP.fill(Qt::transparent);
}

void SimpleLabel::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!Transp || m_showRendering) {
        m_showRendering = false;
        PaintMe(g);
        return;
    }
    ControlText::draw(g, AppFont::make(TextFont, FontSize, Bold ? QFont::Bold : QFont::Normal), ForeColor, 2, FontSize + 1, xCaption);
}

/*
 * Draws the note-name column and the plain corner box beside the step ruler. The column paints one
 * tall picture, PANEL_L, holding 128 rows of keys and octave labels once. It then shows a window
 * of that picture starting strip.pTop rows down, so scrolling only moves the source rectangle. The
 * corner fills itself, and on a press calls PopDrawMode, then passes the press on.
 */
#include "sequencer/editor/SqS_Ver_Control.h"

#include "model/CaptionModule.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr QRgb Background = 0x423E44;
constexpr QRgb TextColour = 0xE9E9E9;
constexpr int ColumnWidth = 60;
}

SqS_Ver_Control::SqS_Ver_Control(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture is made for the width the editor gives the column.
    resize(ColumnWidth, NoteStrip::RowHeight);
    Make_List();
}

void SqS_Ver_Control::Make_List()
{
    const int w = width();
    PANEL_L = QPixmap(w, 128 * NoteStrip::RowHeight);
    PANEL_L.fill(QColor(Background));
    QPainter g(&PANEL_L);
    // Key images are tiled every 120 pixels, from 1160 up to -40, so the top one is partly
    // clipped.
    for (int top = 1160; top >= -40; top -= 120)
        g.drawPixmap(w - 27, top, Resources::SeqKeyImg());
    QFont font = g.font();
    font.setPixelSize(12);
    g.setFont(font);
    g.setPen(QColor(TextColour));
    for (int n = 0; n <= 120; n += 12) {
        // One label and one line per 12 notes, from n = 0 at y 1278 near the bottom up to n = 120
        // at y 78.
        g.drawText(4, 1278 - 10 * n, CaptionModule::KeyListCol(n));
        g.drawLine(2, 1280 - 10 * n, 30, 1280 - 10 * n);
    }
}

void SqS_Ver_Control::SetPosition(int, int top, bool repaint)
{
    strip.setTOP(top);
    emit PositionChanged(top);
    emit SetMaxArea(strip.Max_VER());
    if (repaint)
        update();
}

void SqS_Ver_Control::ResizeVerCnt(int width, int height)
{
    // Both sizes are snapped down: the width to a multiple of 30 and the height to whole rows, so
    // a width of 75 becomes 60.
    resize(width / 30 * 30, height / NoteStrip::RowHeight * NoteStrip::RowHeight);
    strip.Height = this->height();
    // Resizing returns the view to the top of the picture.
    strip.pTop = 0;
}

void SqS_Ver_Control::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, PANEL_L, 0, NoteStrip::RowHeight * strip.pTop, width(), height());
}

SqS_Mode_Control::SqS_Mode_Control(QWidget *parent) : QWidget(parent) {}

void SqS_Mode_Control::Seq_SelectPenMode(int mode)
{
    Draw_Mode = mode;
    emit Draw_Mode_Change();
    update();
}

void SqS_Mode_Control::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(0, 0, width() - 1, height() - 1, QColor(Background));
}

void SqS_Mode_Control::mousePressEvent(QMouseEvent *event)
{
    PopDrawMode();
    // Ignoring the event passes the press on to the parent.
    event->ignore();
}

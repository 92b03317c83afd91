#include "sequencer/editor/SqS_Ver_Control.h"

#include "model/NoteNames.h"
#include "ui/Pictures.h"
#include "ui/AppFont.h"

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
    resize(ColumnWidth, NoteStrip::RowHeight);
}

// All 128 rows from the top of note 127, laid out for the width the editor
// gives the column; the paint event shows the scrolled part of it.
void SqS_Ver_Control::Make_List(QPainter &g) const
{
    const int w = ColumnWidth;
    g.fillRect(0, 0, w, 128 * NoteStrip::RowHeight, QColor(Background));
    for (int top = 1160; top >= -40; top -= 120)
        g.drawPixmap(w - 27, top, Resources::SeqKeyImg());
    const QFont font = AppFont::systemFont(12);
    g.setFont(font);
    g.setPen(QColor(TextColour));
    for (int n = 0; n <= 120; n += 12) {
        g.drawText(4, 1278 - 10 * n, NoteNames::KeyListCol(n));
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
    resize(width / 30 * 30, height / NoteStrip::RowHeight * NoteStrip::RowHeight);
    strip.Height = this->height();
    strip.pTop = 0;
}

void SqS_Ver_Control::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(Background));
    g.setClipRect(0, 0, ColumnWidth, 128 * NoteStrip::RowHeight - NoteStrip::RowHeight * strip.pTop);
    g.translate(0, -NoteStrip::RowHeight * strip.pTop);
    Make_List(g);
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
    event->ignore();
}

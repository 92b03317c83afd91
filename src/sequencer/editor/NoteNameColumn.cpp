/*
 * Paints a scrolled column of note names beside the editor's note strip, and a corner widget that
 * holds the draw mode. The column lets mouse events through. Its strip's pTop says how many rows
 * are scrolled off the top, and SetPosition updates it and reports the new position and limit. The
 * corner emits Draw_Mode_Change when the mode is set and passes presses on after opening its mode
 * menu.
 */
#include "sequencer/editor/NoteNameColumn.h"

#include "model/NoteNames.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr QRgb Background = 0x423E44;
constexpr QRgb TextColour = 0xE9E9E9;
constexpr int ColumnWidth = 60;
}

NoteNameColumn::NoteNameColumn(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills the whole rect itself, so Qt does not need to clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(ColumnWidth, NoteStrip::RowHeight);
}

// All 128 rows from the top of note 127, laid out for the width the editor
// gives the column; the paint event shows the scrolled part of it.
void NoteNameColumn::Make_List(QPainter &g) const
{
    const int w = ColumnWidth;
    g.fillRect(0, 0, w, 128 * NoteStrip::RowHeight, QColor(Background));
    // Key pictures are stacked every 120 px, from the bottom up to just above the top.
    for (int top = 1160; top >= -40; top -= 120)
        g.drawPixmap(w - 27, top, Pictures::SeqKeyImg());
    const QFont font = AppFont::systemFont(12);
    g.setFont(font);
    g.setPen(QColor(TextColour));
    // Only every twelfth note gets a name. For example, n = 60 puts its text at y = 678 and a rule
    // at y = 680.
    for (int n = 0; n <= 120; n += 12) {
        g.drawText(4, 1278 - 10 * n, NoteNames::KeyListCol(n));
        g.drawLine(2, 1280 - 10 * n, 30, 1280 - 10 * n);
    }
}

// The first parameter is not used; only the vertical position matters.
void NoteNameColumn::SetPosition(int, int top, bool repaint)
{
    strip.setTOP(top);
    emit PositionChanged(top);
    emit SetMaxArea(strip.Max_VER());
    if (repaint)
        update();
}

void NoteNameColumn::ResizeVerCnt(int width, int height)
{
    // Rounds down to whole cells. For example, width 95 becomes 90, and the height becomes a whole
    // number of rows.
    resize(width / 30 * 30, height / NoteStrip::RowHeight * NoteStrip::RowHeight);
    strip.Height = this->height();
    // A resize goes back to the top of the list.
    strip.pTop = 0;
}

void NoteNameColumn::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(Background));
    // The clip stops drawing at the last note row once the list is scrolled.
    g.setClipRect(0, 0, ColumnWidth, 128 * NoteStrip::RowHeight - NoteStrip::RowHeight * strip.pTop);
    g.translate(0, -NoteStrip::RowHeight * strip.pTop);
    Make_List(g);
}

NoteColumnCorner::NoteColumnCorner(QWidget *parent) : QWidget(parent) {}

void NoteColumnCorner::Seq_SelectPenMode(int mode)
{
    Draw_Mode = mode;
    emit Draw_Mode_Change();
    update();
}

void NoteColumnCorner::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(0, 0, width() - 1, height() - 1, QColor(Background));
}

void NoteColumnCorner::mousePressEvent(QMouseEvent *event)
{
    PopDrawMode();
    // Ignoring the press lets it reach the parent as well.
    event->ignore();
}

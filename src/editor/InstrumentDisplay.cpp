/*
 * Shows a program number, a name and a category over the display picture, plus an ON-LINE or
 * OFF-LINE label unless No_ONLINE is set. The setters store text and repaint. ScaleMe moves and
 * resizes the widget, and the scale multiplies the positions of the three text lines. Releasing
 * the mouse on the display opens the rename dialog for the edit buffer.
 */
#include "editor/InstrumentDisplay.h"

#include "app/core/SharedState.h"
#include "programs/RenameDialog.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

void drawText(QPainter &painter, int size, double x, double y, const QString &text)
{
    const QFont font = AppFont::arial(size, true);
    painter.setFont(font);
    painter.drawText(QPointF(x, y), text);
}

}

InstrumentDisplay::InstrumentDisplay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OLED"));
    // This geometry is replaced at once. ScaleWN starts at 0, so ScaleMe(1.0) is not skipped and
    // sets the geometry to 60, 10, 240, 62.
    setGeometry(20, 9, 240, 70);
    ScaleMe(1.0);
}

void InstrumentDisplay::setLCD(const QString &name, const QString &category, const QString &number)
{
    CurSndT = name.trimmed();
    CurSndC = category;
    CurSndN = number;
    update();
}

void InstrumentDisplay::ScaleMe(double scale)
{
    // An exact compare means asking for the current scale again changes nothing and causes no
    // repaint.
    if (scale == ScaleWN)
        return;
    ScaleWN = scale;
    setGeometry(int(60 * scale), int(10 * scale), int(240 * scale), int(62 * scale));
    update();
}

void InstrumentDisplay::setProg(const QString &text)
{
    CurSndT = text;
    update();
}

void InstrumentDisplay::setCat(const QString &text)
{
    CurSndC = text;
    update();
}

void InstrumentDisplay::setNum(const QString &text)
{
    CurSndN = text;
    update();
}

void InstrumentDisplay::setONLINE(bool online)
{
    ONLINE_V = online;
    // Only the 60 by 16 strip at the top right, where the connection label stands, is repainted.
    update(180, 0, 60, 16);
}

void InstrumentDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The whole 240 by 62 picture is stretched over the widget's rect, so it follows any scale.
    painter.drawPixmap(rect(), Pictures::MoLCD(), QRect(0, 0, 240, 62));
    painter.setPen(QColor(0xDD, 0xDD, 0xDD));
    const double s = ScaleWN;
    drawText(painter, 11, 76 * s, 52 * s, CurSndC);
    drawText(painter, 14, 10 * s, 18 * s, CurSndN);
    drawText(painter, 14, 10 * s, 36 * s, CurSndT);
    if (!No_ONLINE)
        drawText(painter, 10, 180, 16, ONLINE_V ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"));
}

void InstrumentDisplay::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from reaching the parent widget.
    event->accept();
}

void InstrumentDisplay::mouseReleaseEvent(QMouseEvent *)
{
    // Every press and release on the display renames the edit buffer.
    RenameDialog::Set_Rename(*SharedState::EditBuffer, 0, 0, ProgramLocations::Location::EditBuffer);
}

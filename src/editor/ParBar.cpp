/*
 * Builds the strip of three page tabs as small painted buttons. Each tab sends its fixed command
 * number to EditX::SendCommandMessage when clicked. The tabs are 78 by 15 pixels at x 0, 79 and
 * 158, one pixel apart, within the 260-pixel strip.
 */
#include "editor/ParBar.h"

#include "editor/EditX.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A plain push tab: looks pressed only while held, acts on a release inside.
class PageTab : public QAbstractButton {
public:
    PageTab(const QString &caption, int command, int left, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(caption);
        setObjectName(caption);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(left, 0, 78, 15);
        // clicked is emitted on a release inside the button, so a press dragged off the tab sends
        // nothing.
        connect(this, &QAbstractButton::clicked, this, [command] { EditX::SendCommandMessage(command); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient face(0, 0, 0, height());
        // A pressed tab swaps to a darker face, while the caption keeps its colour.
        face.setColorAt(0, isDown() ? QColor(0x1c, 0x1d, 0x20) : QColor(0x5a, 0x5c, 0x62));
        face.setColorAt(1, isDown() ? QColor(0x30, 0x31, 0x35) : QColor(0x2a, 0x2b, 0x2f));
        painter.setBrush(face);
        painter.setPen(QPen(QColor(0x0c, 0x0c, 0x0d), 1));
        painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 3, 3);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0xE6, 0xE6, 0xE6));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}

ParBar::ParBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ParamBar"));
    setGeometry(62, 80, 260, 15);
    BUT0 = new PageTab(QStringLiteral("VOICE"), 1000, 79, this);
    BUT5 = new PageTab(QStringLiteral("SEQUENCER"), 991, 158, this);
    BUTB = new PageTab(QStringLiteral("BANKS"), 99, 0, this);
}

/*
 * Fills the whole widget with the tiled background picture and draws its title in bold 14-pixel
 * text, centred 40 pixels below the top. The name becomes the widget's object name.
 */
#include "editor/ViewPlaceholder.h"

#include "ui/Pictures.h"

#include <QPainter>

ViewPlaceholder::ViewPlaceholder(const QString &name, const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    setObjectName(name);
}

void ViewPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), Resources::ParGBack());
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xF0, 0xF0, 0xF0));
    painter.drawText(rect().adjusted(0, 40, 0, 0), Qt::AlignHCenter | Qt::AlignTop, m_title);
}

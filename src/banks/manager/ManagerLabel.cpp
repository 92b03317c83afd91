/*
 * Implements the category column's labels. Presses and drops go to the optional callbacks the
 * window sets, and the hover recolouring runs only when hoverColour is set.
 */
#include "banks/manager/ManagerLabel.h"

#include "ui/DragData.h"

#include <QDragEnterEvent>
#include <QMimeData>

ManagerLabel::ManagerLabel(int index, QWidget *parent) : QLabel(parent), Index(index)
{
    setAcceptDrops(true);
}

void ManagerLabel::setTextColour(QRgb colour)
{
    QPalette look = palette();
    look.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    setPalette(look);
}

void ManagerLabel::mousePressEvent(QMouseEvent *event)
{
    // An unset callback is skipped. The press is accepted either way, so it does not propagate to
    // the parent widget.
    if (pressed)
        pressed();
    event->accept();
}

void ManagerLabel::enterEvent(QEnterEvent *event)
{
    // Entering turns the text 0xFFE9D2 and leaving sets it to white, so a label given another
    // colour by setTextColour becomes white after a hover.
    if (hoverColour)
        setTextColour(0xFFE9D2);
    QLabel::enterEvent(event);
}

void ManagerLabel::leaveEvent(QEvent *event)
{
    if (hoverColour)
        setTextColour(0xFFFFFF);
    QLabel::leaveEvent(event);
}

void ManagerLabel::dragEnterEvent(QDragEnterEvent *event)
{
    // The drop is accepted only when a tagDropped handler exists and the drag carries a non-empty
    // tag. Otherwise no drop is offered.
    if (tagDropped && !DragData::tag(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ManagerLabel::dropEvent(QDropEvent *event)
{
    const QString tag = DragData::tag(event->mimeData());
    // The same test runs again at drop time, because the handler or the data may differ from what
    // dragEnterEvent saw.
    if (!tagDropped || tag.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    tagDropped(tag);
}

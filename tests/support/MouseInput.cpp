/*
 * Sends synthetic mouse events synchronously to a widget, with the global position mapped from the
 * local one.
 */
#include "support/MouseInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace MouseInput {

void send(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

}

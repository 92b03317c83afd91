#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

namespace MouseInput {

// Sends a left-button mouse event straight to the widget, through its event
// filters, so that hidden controls and held buttons behave as on screen. A
// move carries no button of its own, as from the platform; `held` is what is
// down during the event.
void send(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held);

}

#pragma once

#include <QString>

class QEvent;
class QLabel;
class QObject;

// The clickable "Program Category:" caption and chosen-category label that
// the rename and write dialogs share: a click on either pops the category
// menu under the dialog's menu mode.
namespace CategoryLabels {

// Styles both labels and routes their mouse presses to the filter object.
void setUp(QLabel *caption, QLabel *category, QObject *filter);
// Shows the category (an index outside the list shows the first) and returns the index shown.
int show(QLabel *category, int index);
// Pops the category menu when the event is a press on either label; true when it did.
bool popMenuOnPress(QObject *watched, QEvent *event, const QLabel *caption, const QLabel *category, const QString &mode);

}

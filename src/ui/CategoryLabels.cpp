/*
 * Shared helpers for the category caption and label. setUp makes the label bold in the accent
 * colour and installs one filter on both labels, so the filter's eventFilter can hand their
 * presses to popMenuOnPress. show maps an index to its title.
 */
#include "ui/CategoryLabels.h"

#include "ui/AppLook.h"

#include "files/core/ProgramLibrary.h"
#include "model/Program.h"
#include "ui/WindowHelpers.h"

#include <QEvent>
#include <QLabel>

namespace CategoryLabels {

void setUp(QLabel *caption, QLabel *category, QObject *filter)
{
    QFont bold = category->font();
    bold.setBold(true);
    category->setFont(bold);
    QPalette accent = category->palette();
    accent.setColor(QPalette::WindowText, AppLook::Accent);
    category->setPalette(accent);
    for (QLabel *label : {caption, category}) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(filter);
    }
}

int show(QLabel *category, int index)
{
    // An index out of range, such as -1 or CategoryCount, falls back to 0 so the title lookup
    // stays inside the list.
    const int shown = index >= 0 && index < Program::CategoryCount ? index : 0;
    category->setText(ProgramLibrary::CategoryTitles[shown]);
    return shown;
}

bool popMenuOnPress(QObject *watched, QEvent *event, const QLabel *caption, const QLabel *category, const QString &mode)
{
    if (event->type() != QEvent::MouseButtonPress || (watched != caption && watched != category))
        return false;
    // Returning true stops the press from reaching the label itself.
    WindowHelpers::PopCatMenu(mode, 0, 0);
    return true;
}

}

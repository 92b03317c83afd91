/*
 * Plays the replacement sound when one is set, otherwise Qt's application beep.
 */
#include "ui/SystemBeep.h"

#include <QApplication>

namespace SystemBeep {

namespace {
std::function<void()> replacement;
}

void beep()
{
    if (replacement)
        replacement();
    else
        QApplication::beep();
}

void setSound(std::function<void()> sound)
{
    replacement = std::move(sound);
}

}

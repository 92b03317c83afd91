#pragma once

#include <QWidget>

#include <functional>

// How the shell reaches the main editor window `EditX`: the editor installs
// its getter here (creating the window on first use). Until it does, a bare
// stand-in window takes its place so that the application has a main window
// to hand over to and to quit from.
namespace MainWindowProvider {

using Getter = std::function<QWidget *()>;

void setGetter(Getter getter);

// The main editor window, created on first use.
QWidget *EditX();

// Shows the main editor window and brings it to the front.
void showEditX();

}

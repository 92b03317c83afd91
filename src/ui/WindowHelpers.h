#pragma once

#include <QString>

#include <functional>

class QMenu;
class QPainter;
class QWidget;

// The shared helpers of SharedState that work with windows.
namespace WindowHelpers {

extern QMenu *BaseMenu; // root of the pop-up menu being shown

// Shows the window centred on the main screen's available area.
void CenterWithSize(QWidget *window);

// Tiles the panel background over width × height.
void PaintBackground(QPainter &painter, int width, int height);

// Pops up the 26 category names at the mouse and hands the chosen one to the
// action installed for the mode ("RN", "WR", "ED", "BN").
void PopCatMenu(const QString &mode, int bank, int program);

}

// What a category chosen in the pop-up does, per mode. The rename and write
// dialogs and the program senders install these; an empty action does nothing.
namespace CategoryMenuActions {

using Action = std::function<void(int category, int bank, int program)>;

void setAction(const QString &mode, Action action);
void apply(const QString &mode, int category, int bank, int program);

}

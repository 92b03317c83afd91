/*
 * Helpers for window placement, tiled panel backgrounds and the category pop-up menu. PopCatMenu
 * rebuilds BaseMenu with one action per listed category, each carrying its index as data. It hands
 * the chosen index, with the bank and program, to CategoryMenuActions::apply, which runs the
 * action registered under the mode string.
 */
#include "ui/WindowHelpers.h"

#include "app/core/SharedState.h"
#include "files/core/CategoryNames.h"
#include "files/core/ProgramLibrary.h"

#include "ui/ControlMenus.h"
#include "ui/Pictures.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace WindowHelpers {

QMenu *BaseMenu = nullptr;

namespace {
constexpr int TileWidth = 960;
constexpr int TileHeight = 630;
}

void CenterWithSize(QWidget *window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Example: with an area 1920 wide and a window 800 wide, x is 560.
    const int x = (area.width() - window->width()) / 2;
    const int y = (area.height() - window->height()) / 2;
    window->show();
    window->move(area.left() + SharedState::AssertSize(x, 0, area.width()), area.top() + SharedState::AssertSize(y, 0, area.height()));
}

void PaintBackground(QPainter &painter, int width, int height)
{
    const QPixmap &tile = Pictures::ParGBack();
    // The <= also starts a tile exactly at the edge. A height of 700 gives rows at 0 and 630, so
    // the remainder past 630 is covered.
    for (int y = 0; y <= height; y += TileHeight) {
        for (int x = 0; x <= width; x += TileWidth) {
            // When the tile is missing, the same grid is filled with a flat dark colour.
            if (tile.isNull())
                painter.fillRect(x, y, TileWidth, TileHeight, QColor(0x1c, 0x1d, 0x20));
            else
                painter.drawPixmap(x, y, tile);
        }
    }
}

void PopCatMenu(const QString &mode, int bank, int program)
{
    // Deleting the previous menu keeps only one alive. BaseMenu still points at the last one after
    // this returns.
    delete BaseMenu;
    BaseMenu = new QMenu;
    for (int i = 0; i < CategoryNames::ListedCount; ++i)
        BaseMenu->addAction(ProgramLibrary::CategoryTitles[i])->setData(i);
    const QAction *chosen = ControlMenus::exec(*BaseMenu, QCursor::pos());
    // A dismissed menu yields null, and nothing is applied.
    if (!chosen)
        return;
    CategoryMenuActions::apply(mode, chosen->data().toInt(), bank, program);
}

}

namespace CategoryMenuActions {

namespace {
QHash<QString, Action> &actions()
{
    static QHash<QString, Action> table;
    return table;
}
}

void setAction(const QString &mode, Action action)
{
    // Inserting under an existing mode replaces its earlier action.
    actions().insert(mode, std::move(action));
}

void apply(const QString &mode, int category, int bank, int program)
{
    // An unknown mode yields an empty function from value(), so nothing runs.
    const Action action = actions().value(mode);
    if (action)
        action(category, bank, program);
}

}

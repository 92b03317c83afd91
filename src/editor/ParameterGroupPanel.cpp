/*
 * Manages one group of parameters: at construction it takes its size from the group number and
 * collects every byte of the 512-byte parameter table that belongs to the group. Values arrive
 * through Par_SetValue for one byte and ParamS_SetValueS for all of them. Both write the parameter
 * object and repaint only the control's area. Presses, drags and releases are hit-tested against
 * the table rectangles and handed to ParameterMouse. A press in the top-left corner opens the
 * copy, paste and layer-sync menu instead.
 */
#include "editor/ParameterGroupPanel.h"

#include "app/core/SharedState.h"
#include "controls/ParameterMouse.h"
#include "editor/core/GroupClipboards.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "ui/ControlMenus.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QWheelEvent>

namespace {

constexpr int StepGroup = 22;
constexpr int MenuCornerWidth = 40;
constexpr int MenuCornerHeight = 25;

// The group menu: items in order, the third checkable; answers the chosen position or -1.
int popUpMenu(const QStringList &items, bool thirdChecked, QPoint at)
{
    QMenu menu;
    for (int i = 0; i < items.size(); ++i) {
        QAction *action = menu.addAction(items[i]);
        action->setData(i);
        if (i == 2) {
            action->setCheckable(true);
            action->setChecked(thirdChecked);
        }
    }
    const QAction *chosen = ControlMenus::exec(menu, at);
    return chosen ? chosen->data().toInt() : -1;
}

// Unknown groups give an invalid size, which setSize skips, so the panel keeps its current size.
QSize sizeOfGroup(int group)
{
    switch (group) {
    case 1:
    case 2: return {438, 98};
    case 3: return {660, 98};
    case 4: return {180, 196};
    case 5: return {98, 98};
    case 6:
    case 13: return {340, 98};
    case 7: return {568, 98};
    case 8: return {366, 98};
    case 9: return {386, 98};
    case 10:
    case 11: return {382, 98};
    case 12: return {562, 98};
    case 14:
    case 15: return {248, 98};
    case 16: return {184, 98};
    case 17: return {180, 98};
    case 18: return {141, 98};
    case 19: return {241, 98};
    case StepGroup: return {1126, 620};
    default: return {};
    }
}

}

ParameterGroupPanel::ParameterGroupPanel(int groupType, QWidget *parent)
    : QWidget(parent)
    , GroupType(groupType)
{
    setObjectName(QStringLiteral("ParGroupA"));
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Size and control list are set up while hidden; ShowMe is what shows the panel.
    setSize();
    InitializeMe();
}

void ParameterGroupPanel::setSize()
{
    const QSize size = sizeOfGroup(GroupType);
    if (size.isValid())
        resize(size);
    mWidth = width();
    mHeight = height();
}

void ParameterGroupPanel::InitializeMe()
{
    CntNo.clear();
    // The step group collects no bytes, so it has no controls to hit-test or refresh, and ParEnd
    // is then -1.
    if (GroupType != StepGroup) {
        for (int byte = 0; byte < 512; ++byte)
            if (ParameterTable::ParV(byte).Group == GroupType)
                CntNo.append(byte);
    }
    ParEnd = static_cast<int>(CntNo.size()) - 1;
}

int ParameterGroupPanel::FindControl(int x, int y) const
{
    // Bytes are tried in ascending order and the first hit wins. A rectangle's edges do not count,
    // and invisible controls are never hit.
    for (int byte : CntNo) {
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
        if (entry.Left < x && x < entry.Left + entry.Width && entry.Top < y && y < entry.Top + entry.Height
            && entry.Visible)
            return byte;
    }
    return -1;
}

QRect ParameterGroupPanel::parameterRect(int byte) const
{
    const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
    // Captions and value texts stand a little outside the object's rectangle.
    return QRect(entry.Left - 12, entry.Top - 2, entry.Width + 24, entry.Height + 6);
}

void ParameterGroupPanel::Par_SetValue(int byte, int value)
{
    // The step group, and any higher group number, take no single-byte updates.
    if (GroupType >= StepGroup)
        return;
    ParameterTable::ParameterObject(byte).setValueNS(value);
    if (ParameterTable::ParV(byte).Visible)
        update(parameterRect(byte));
}

void ParameterGroupPanel::ParamS_SetValueS()
{
    // With no edit buffer every control is set to 0; all of them are repainted, visible or not.
    const Program *edit = SharedState::EditBuffer.get();
    for (int byte : CntNo) {
        ParameterTable::ParameterObject(byte).setValueNS(edit ? edit->byteAt(byte) : 0);
        update(parameterRect(byte));
    }
}

void ParameterGroupPanel::ShowMe()
{
    // Values are reloaded on show, since the main window's program refresh skips hidden panels.
    show();
    isVisible = true;
    ParamS_SetValueS();
}

void ParameterGroupPanel::HideMe()
{
    hide();
    isVisible = false;
}

void ParameterGroupPanel::setPosition(int left, int top)
{
    mLeft = left;
    mTop = top;
    // Moves only when the position changes, so unchanged calls cause no move.
    if (x() != left || y() != top)
        move(left, top);
}

void ParameterGroupPanel::mousePressEvent(QMouseEvent *event)
{
    // A new press always ends any earlier drag.
    m_dragging = false;
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    // The top-left 40 by 25 pixels open the group menu instead of reaching a control.
    if (x < MenuCornerWidth && y < MenuCornerHeight) {
        PopParMenu(x, y);
        return;
    }
    const int byte = FindControl(x, y);
    if (byte < 0)
        return;
    CurControl = byte;
    // Moves and the release are followed only when ParameterMouse accepts the press.
    m_dragging = ParameterMouse::press(byte, {x, y});
}

void ParameterGroupPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        ParameterMouse::drag(CurControl, event->position().toPoint());
}

void ParameterGroupPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    ParameterMouse::release(CurControl, event->position().toPoint());
}

void ParameterGroupPanel::wheelEvent(QWheelEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int byte = FindControl(at.x(), at.y());
    if (byte >= 0)
        ParameterMouse::wheel(byte, *event);
    // Ignored even when a control took the wheel, so the event still passes on to the parent
    // widget.
    event->ignore();
}

void ParameterGroupPanel::PopParMenu(int x, int y)
{
    const QString name = ParameterTable::GrpName(GroupType);
    const QStringList items {QStringLiteral("Copy ") + name, QStringLiteral("Paste ") + name,
                             QStringLiteral("Sync Layer Parameters")};
    // The menu opens at the panel's left edge, level with the click, because x is taken back off
    // the global point.
    const QPoint at = mapToGlobal(QPoint(x, y)) - QPoint(x, 0);
    // The third item's check mark shows the current layer sync state.
    const int chosen = popUpMenu(items, ParameterTable::LayerSync, at);
    Program *edit = SharedState::EditBuffer.get();
    // Copy and paste need an edit buffer, while the sync item flips the flag either way; -1 from a
    // dismissed menu does nothing.
    switch (chosen) {
    case 0:
        if (edit)
            edit->Copy_Group(GroupType);
        break;
    case 1:
        if (edit)
            edit->Paste_Group(GroupType, true, true);
        break;
    case 2:
        ParameterTable::LayerSync = !ParameterTable::LayerSync;
        break;
    default:
        break;
    }
}

/*
 * Shows one view of the main window at a time and lays views out between the side panels, below
 * the top frame. OrganizeEdit records the requested view, hides every other view by parking it at
 * ParkedTop, then shows the requested one. ResizeAll refits the side panels, frame and visible
 * views after the window changes size. ParameterChange::ViewWidth is the content width minus both
 * side panels and one pixel. It is computed here and read by every placement, so it must be set
 * before a view is shown.
 */
#include "editor/ViewSwitching.h"

#include "app/core/SharedState.h"
#include "banks/panels/BankView.h"
#include "editor/MainWindow.h"
#include "editor/SidePanel.h"
#include "editor/TopFrame.h"
#include "editor/VoiceView.h"
#include "editor/core/GroupClipboards.h"
#include "generator/core/SoundGenerator.h"
#include "midi/core/ParameterChange.h"
#include "performance/XYPad.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/MorpherView.h"
#include "soundtools/SoundMutatorView.h"
#include "soundtools/ToolSettings.h"

#include <algorithm>

namespace ViewSwitching {

namespace {

void computeEditWidth()
{
    const MainWindow *window = MainWindow::instance();
    // A content width of 1100 with 33-pixel side panels gives 1033.
    ParameterChange::ViewWidth = window->contentWidth() - 2 * window->WoodL->width() - 1;
}

void park(QWidget *view)
{
    view->hide();
    // Keeps x and moves the view far above the window as well as hiding it.
    view->move(view->x(), ParkedTop);
}

// The morpher and the sound mutator: set up at the first showing, placed
// below the frame, fitted to the window's height, their settings file read
// once per run.
template <class Tool>
void showTool(Tool *tool, int settingsChannel)
{
    const MainWindow *window = MainWindow::instance();
    // OpenMe runs only while Loaded is still false.
    if (!tool->Loaded)
        tool->OpenMe();
    const int top = window->DSPL->height();
    tool->setGeometry(window->WoodL->width(), top, ParameterChange::ViewWidth, tool->height());
    // The height runs from the frame's bottom to the content's bottom.
    tool->ResizeMe(window->contentHeight() - top);
    ToolSettings::loadOnce(*tool->GFT, *tool->PadC, settingsChannel);
    tool->show();
}

template <class Tool>
void hideTool(Tool *tool, int settingsChannel)
{
    // Settings are saved at every hide, including when OrganizeEdit hides a tool that was not
    // shown.
    ToolSettings::save(*tool->GFT, *tool->PadC, settingsChannel);
    park(tool);
}

// The bank panel fits itself between the side panels below the frame.
void fitBank()
{
    MainWindow *window = MainWindow::instance();
    window->PRBK->fitTo(window->contentWidth(), window->contentHeight(), window->WoodL->width(),
                        window->DSPL->height());
}

}

void OrganizeEdit(int view)
{
    // Asking for the current view does nothing, not even a width update.
    if (view == GroupClipboards::LastView)
        return;
    computeEditWidth();
    GroupClipboards::LastView = view;
    // Every other view is parked before the requested one is shown.
    if (view != 2)
        hideVoice();
    if (view != 1)
        hideBank();
    if (view != 4)
        hideGenerator();
    if (view != 3)
        hideMorpher();
    switch (view) {
    case 2: ShowVoice(); break;
    case 1: showBank(); break;
    case 4: showGenerator(); break;
    case 3: showMorpher(); break;
    // Any number outside 1 to 4 leaves all four views parked.
    default: break;
    }
}

void ShowVoice()
{
    MainWindow *window = MainWindow::instance();
    const int side = window->WoodR->width();
    TopFrame *frame = window->DSPL;
    // The frame starts 4 pixels right of the side panel and is 4 pixels narrower than the view
    // width.
    frame->setGeometry(side + 4, frame->y(), ParameterChange::ViewWidth - 4, frame->height());
    // Height is fixed at 700 here, and arrangement index 0 is reapplied at every showing.
    window->EdP->setBounds(side, frame->height(), ParameterChange::ViewWidth - 2, 700);
    window->EdP->ArrangeVoice(0);
    window->EdP->show();
}

void showBank()
{
    fitBank();
    MainWindow::instance()->PRBK->show();
}

void showGenerator()
{
    showTool(MainWindow::instance()->SndMut, SoundGenerator::SoundGenChannel);
}

void showMorpher()
{
    showTool(MainWindow::instance()->Morpher, SoundGenerator::SoundMorphChannel);
}

void hideVoice()
{
    park(MainWindow::instance()->EdP);
}

void hideBank()
{
    park(MainWindow::instance()->PRBK);
}

void hideGenerator()
{
    hideTool(MainWindow::instance()->SndMut, SoundGenerator::SoundGenChannel);
}

void hideMorpher()
{
    hideTool(MainWindow::instance()->Morpher, SoundGenerator::SoundMorphChannel);
}

void ShowSequencer() {}

void ResizeAll()
{
    MainWindow *window = MainWindow::instance();
    window->WoodL->ScaleMe();
    window->WoodR->ScaleMe();
    const int side = window->WoodR->width();
    ParameterChange::ViewWidth = window->contentWidth() - side - side - 1;
    TopFrame *frame = window->DSPL;
    // Widths are held at zero or more for a window narrower than both side panels.
    frame->setGeometry(side + 4, frame->y(), std::max(0, ParameterChange::ViewWidth - 4), frame->height());
    if (!window->PRBK->isHidden())
        fitBank();
    for (QWidget *view : std::initializer_list<QWidget *> {window->EdP, window->SndMut, window->Morpher}) {
        if (view->isHidden())
            continue;
        // A window lower than the frame leaves no room: heights stop at zero.
        view->resize(std::max(0, ParameterChange::ViewWidth), std::max(0, window->contentHeight() - view->y()));
    }
    // The tools also lay out their contents for the new height.
    if (!window->SndMut->isHidden())
        window->SndMut->ResizeMe(window->contentHeight() - window->SndMut->y());
    if (!window->Morpher->isHidden())
        window->Morpher->ResizeMe(window->contentHeight() - window->Morpher->y());
}

}

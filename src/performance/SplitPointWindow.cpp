/*
 * Keeps one frameless split-point window through SingleWindow: instance creates it, existing only
 * looks. Key presses go to SplitPoint::keyOn, hovering names the key, and SplitPointOpen marks the
 * window open from construction until close.
 */
#include "performance/SplitPointWindow.h"

#include "app/core/SharedState.h"
#include "model/NoteNames.h"
#include "performance/SmallKeyboard.h"
#include "ui/SingleWindow.h"

#include <QCloseEvent>

namespace {

SingleWindow<SplitPointWindow> &theWindow()
{
    static SingleWindow<SplitPointWindow> window(SingleWindow<SplitPointWindow>::Destroy);
    return window;
}

}

SplitPointWindow *SplitPointWindow::instance()
{
    return theWindow().get();
}

SplitPointWindow *SplitPointWindow::existing()
{
    return theWindow().existing();
}

SplitPointWindow::SplitPointWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Split Point"));
    setFixedSize(PianoKeys::SmallWidth, PianoKeys::SmallHeight);
    GrandPiano_Cl1 = new SmallKeyboard(this);
    GrandPiano_Cl1->setGeometry(0, 0, PianoKeys::SmallWidth, PianoKeys::SmallHeight);
    connect(GrandPiano_Cl1, &SmallKeyboard::KeyON, this, [](int key) { SplitPoint::keyOn(key); });
    connect(GrandPiano_Cl1, &SmallKeyboard::KeyOFF, this, &SplitPointWindow::GrandPiano_Cl1_KeyOFF);
    connect(GrandPiano_Cl1, &SmallKeyboard::ShowKey, this,
            [this](int key) { GrandPiano_Cl1->showName(NoteNames::KeyListCol(key)); });
    SharedState::SplitPointOpen = 1;
}

void SplitPointWindow::ShowMe(int parameter)
{
    // The parameter is only stored; showing does not reset the split state.
    ParamX = parameter;
    show();
}

void SplitPointWindow::GrandPiano_Cl1_KeyOFF(int key)
{
    // keyOff is told whether the window still counts as open and decides when the release should
    // close it.
    if (split.keyOff(key, SharedState::SplitPointOpen == 1))
        close();
}

void SplitPointWindow::closeEvent(QCloseEvent *event)
{
    // Cleared on every close, matching the 1 set in the constructor.
    SharedState::SplitPointOpen = 0;
    event->accept();
}

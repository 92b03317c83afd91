/*
 * Hosts one XYPad in a fixed 204 x 368 tool window; instance and existing both read the same
 * function-local SingleWindow. The constructor sets SharedState::XYPadShown and, when XYPadFile
 * returns a record, loads it into the pad as a new preset. File_Save_Pad takes the pad's current
 * preset as a record, keeps it in GF_PADSET and writes it through XYPadFile. Key presses go to
 * KeyPianoInput.
 */
#include "performance/XYPadWindow.h"

#include "app/core/SharedState.h"
#include "performance/XYPad.h"
#include "performance/core/XYPadFile.h"
#include "ui/KeyPianoInput.h"
#include "ui/SingleWindow.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

constexpr int WindowWidth = 204;
constexpr int WindowHeight = 368;

SingleWindow<XYPadWindow> &theWindow()
{
    static SingleWindow<XYPadWindow> window(SingleWindow<XYPadWindow>::Hide);
    return window;
}

}

XYPadWindow *XYPadWindow::instance()
{
    return theWindow().get();
}

XYPadWindow *XYPadWindow::existing()
{
    return theWindow().existing();
}

XYPadWindow::XYPadWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("X-Y Pad"));
    setFixedSize(WindowWidth, WindowHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x29, 0x29, 0x29));
    setPalette(colours);
    setFocusPolicy(Qt::StrongFocus);

    PadC = new XYPad(this);
    // The pad, at x 9 and 184 wide, ends at 193 inside the 204-pixel window.
    PadC->setGeometry(9, 0, XYPad::DesignWidth, WindowHeight);
    // The pad never takes keyboard focus, so typed keys reach the window's keyPressEvent.
    PadC->setFocusPolicy(Qt::NoFocus);

    SharedState::XYPadShown = true;
    // When XYPadFile returns no record, the pad stays on preset 0, set by its constructor.
    if (File_Load_Pad())
        PadC->LoadPad(GF_PADSET);
}

bool XYPadWindow::File_Load_Pad()
{
    const auto record = XYPadFile::File_Load_Pad();
    if (!record)
        return false;
    GF_PADSET = *record;
    return true;
}

void XYPadWindow::File_Save_Pad()
{
    GF_PADSET = PadC->SavePad();
    XYPadFile::File_Save_Pad(GF_PADSET);
}

void XYPadWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Typed keys go to the window's own handler, not to a control.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void XYPadWindow::keyPressEvent(QKeyEvent *event)
{
    KeyPianoInput::keyDown(event, true);
    // Accepting the event ends its propagation here.
    event->accept();
}

/*
 * Keeps a single top-level frame for the step sequencer editor, created on demand through
 * SingleWindow and filled by one SequencerEditor. ShowMe restores the rectangle saved at the last
 * close, loads the layer into the editor, centres it and brings the window forward. Closing saves
 * the rectangle, clears the editor-exists flag and stops any preview note. Key presses go to the
 * key piano input first.
 */
#include "sequencer/editor/PolySequencerWindow.h"

#include "app/core/WindowRegistry.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/editor/SequencerEditor.h"
#include "sequencer/editor/SequencerEditorState.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequenceViews.h"
#include "ui/KeyPianoInput.h"

#include <QCloseEvent>

namespace {
SingleWindow<PolySequencerWindow> &theWindow()
{
    // The function-local static is built on the first call and lives for the rest of the run.
    static SingleWindow<PolySequencerWindow> window(SingleWindow<PolySequencerWindow>::Destroy);
    return window;
}
}

PolySequencerWindow *PolySequencerWindow::instance()
{
    return theWindow().get();
}

PolySequencerWindow *PolySequencerWindow::existing()
{
    return theWindow().existing();
}

void PolySequencerWindow::destroy()
{
    SequencerWindow::closeAndDestroy(theWindow());
}

PolySequencerWindow::PolySequencerWindow()
    : QWidget(nullptr, Qt::Window), SeqPE(new SequencerEditor(this))
{
    // Set here and cleared in closeEvent, so the flag follows the window's life.
    SequencerEditorState::EditorExists = true;
    setMinimumSize(64, 64);
    setMaximumSize(3200, 700);
    resize(920, 700);
    ResizeMe();
}

void PolySequencerWindow::ShowMe(int layer)
{
    Layer_ID = layer;
    // A rectangle is present only after an earlier close has saved one.
    if (const std::optional<QRect> saved = SequencerEditorState::savedRect) {
        move(saved->topLeft());
        resize(saved->size());
    }
    ResizeMe();
    setWindowTitle(QStringLiteral("Poly Sequencer "));
    // The layer is loaded before centring, because centring reads that layer's sequence.
    SeqPE->Sequencer_SetValue_PS(layer);
    SeqPE->Center_This(layer);
    show();
    raise();
    activateWindow();
}

void PolySequencerWindow::Sequencer_SetValue_All()
{
    SeqPE->Sequencer_SetValue_PS(Layer_ID);
}

void PolySequencerWindow::ResizeMe()
{
    SeqPE->setGeometry(0, 0, width(), height());
    SeqPE->setVisible(true);
}

void PolySequencerWindow::closeEvent(QCloseEvent *event)
{
    SequencerEditorState::EditorExists = false;
    SequencerEditorState::savedRect = QRect(pos(), size());
    // A preview note must not keep sounding once the editor is gone.
    SequenceViewState::Views->Play_Note_OFF();
    // Closing the editor also asks the registry to close the functions window.
    WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.Close"));
    QWidget::closeEvent(event);
}

void PolySequencerWindow::resizeEvent(QResizeEvent *)
{
    ResizeMe();
}

void PolySequencerWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        // Gaining activation gives the editor focus so keys reach it. Losing activation stops a
        // preview note that would otherwise keep sounding.
        if (isActiveWindow())
            SeqPE->setFocus();
        else
            SequenceViewState::Views->Play_Note_OFF();
    }
    QWidget::changeEvent(event);
}

void PolySequencerWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys the piano input does not take go to the default handling.
    if (!KeyPianoInput::keyDown(event, true))
        QWidget::keyPressEvent(event);
}

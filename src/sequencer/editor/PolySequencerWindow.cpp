#include "sequencer/editor/SeqGP.h"

#include "app/core/WindowRegistry.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/editor/SeqEditCon.h"
#include "sequencer/editor/SeqEditorState.h"
#include "sequencer/model/PolySeqClass.h"
#include "sequencer/model/SeqX_Module.h"
#include "ui/KeyPianoInput.h"

#include <QCloseEvent>

namespace {
SingleWindow<SeqGP> &theWindow()
{
    static SingleWindow<SeqGP> window(SingleWindow<SeqGP>::Destroy);
    return window;
}
}

SeqGP *SeqGP::instance()
{
    return theWindow().get();
}

SeqGP *SeqGP::existing()
{
    return theWindow().existing();
}

void SeqGP::destroy()
{
    SequencerWindow::closeAndDestroy(theWindow());
}

SeqGP::SeqGP()
    : QWidget(nullptr, Qt::Window), SeqPE(new SeqEditCon(this))
{
    SeqEditorState::SeqWin_ON = true;
    setMinimumSize(64, 64);
    setMaximumSize(3200, 700);
    resize(920, 700);
    ResizeMe();
}

void SeqGP::ShowMe(int layer)
{
    Layer_ID = layer;
    if (const std::optional<QRect> saved = SeqEditorState::savedRect) {
        move(saved->topLeft());
        resize(saved->size());
    }
    ResizeMe();
    setWindowTitle(QStringLiteral("Poly Sequencer "));
    SeqPE->Sequencer_SetValue_PS(layer);
    SeqPE->Center_This(layer);
    show();
    raise();
    activateWindow();
}

void SeqGP::Sequencer_SetValue_All()
{
    SeqPE->Sequencer_SetValue_PS(Layer_ID);
}

void SeqGP::ResizeMe()
{
    SeqPE->setGeometry(0, 0, width(), height());
    SeqPE->setVisible(true);
}

void SeqGP::closeEvent(QCloseEvent *event)
{
    SeqEditorState::SeqWin_ON = false;
    SeqEditorState::savedRect = QRect(pos(), size());
    // A preview note must not keep sounding once the editor is gone.
    SeqX_Module::SEQ_EDIT->Play_Note_OFF();
    WindowRegistry::open(QStringLiteral("SeqPFun.Close"));
    QWidget::closeEvent(event);
}

void SeqGP::resizeEvent(QResizeEvent *)
{
    ResizeMe();
}

void SeqGP::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            SeqPE->setFocus();
        else
            SeqX_Module::SEQ_EDIT->Play_Note_OFF();
    }
    QWidget::changeEvent(event);
}

void SeqGP::keyPressEvent(QKeyEvent *event)
{
    if (!KeyPianoInput::keyDown(event, true))
        QWidget::keyPressEvent(event);
}

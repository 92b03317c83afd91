#include "sequencer/SequencerSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "model/EditBufferUndo.h"
#include "sequencer/DebSeq.h"
#include "sequencer/DebugSeq.h"
#include "sequencer/DebugWin.h"
#include "sequencer/SeqPFun.h"
#include "sequencer/SequencerSurface.h"
#include "sequencer/editor/SeqEditorSetup.h"
#include "sequencer/editor/PolySequencerWindow.h"
#include "sequencer/model/StepSequence.h"

namespace SequencerSetup {

namespace {

void createSequenceModel()
{
    Declaration_Module::EVL_SEQ = std::make_shared<StepSequence>();
    Declaration_Module::EVL_SEQ->RangeChanged = SequencerSurface::showRange;
}

void showNoteList()
{
    DebSeq *window = DebSeq::instance();
    window->show();
    window->Popolate();
}

void showDataMonitor()
{
    DebugSeq *window = DebugSeq::instance();
    window->DispSq(*Declaration_Module::EVL_EDIT);
    window->show();
    window->raise();
}

void closeFunctions()
{
    // Only an open window is closed; none is made just to be closed.
    SeqPFun *window = SeqPFun::existing();
    if (EditBufferUndo::SeqPFun_Win && window)
        window->close();
}

}

void install()
{
    AppSteps::startup().createSequenceModel = createSequenceModel;
    WindowRegistry::install(QStringLiteral("SeqPFun.ShowMe"), [](int layer) { SeqPFun::instance()->ShowMe(layer); });
    WindowRegistry::install(QStringLiteral("SeqPFun.Close"), [](int) { closeFunctions(); });
    WindowRegistry::install(QStringLiteral("DebSeq"), [](int) { showNoteList(); });
    WindowRegistry::install(QStringLiteral("DebugSeq"), [](int) { showDataMonitor(); });
    WindowRegistry::install(QStringLiteral("DebugWin"), [](int) { DebugWin::instance()->show(); });
    SeqEditorSetup::install();
    AppSteps::addQuitWork([] {
        PolySequencerWindow::destroy();
        SeqPFun::destroy();
        DebSeq::destroy();
        DebugSeq::destroy();
        DebugWin::destroy();
    });
}

}

/*
 * Checks the sound mutator view inside the main window: how a command shows it, where it sits, and
 * when its settings file is read and written. The helpers reach the one mutator through
 * MainWindow::instance. freshRun clears Pref_Loaded and switches to view 2, so the next switch to
 * view 4 acts as the first showing of a run. initTestCase resets the editor state, installs the
 * setup hooks, answers every yes/no prompt with no and shows a 1024 by 746 window. All tests share
 * that window, so the state left by one test carries into the next.
 */
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "controls/ParameterPicture.h"
#include "editor/EditorSetup.h"
#include "editor/MainWindow.h"
#include "editor/TopFrame.h"
#include "editor/ViewSwitching.h"
#include "editor/core/GroupClipboards.h"
#include "generator/core/SoundGenerator.h"
#include "performance/XYPad.h"
#include "programs/CommandDispatch.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/OffspringList.h"
#include "soundtools/SoundMutatorView.h"
#include "soundtools/SoundToolsSetup.h"
#include "support/EditorState.h"
#include "support/ExpectedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include <QFile>
#include <QTest>

namespace {

MainWindow *window()
{
    return MainWindow::instance();
}

SoundMutatorView *mutator()
{
    return window()->SndMut;
}

int padPresets()
{
    return mutator()->PadC->model().PadPC.Size();
}

QString settingsPath(const TestEnvironment::TemporaryHome &home)
{
    // Where the tests expect the generator's settings under the temporary home.
    return home.path() + QStringLiteral("/preferences/soundGen.prfn");
}

// The view as at the start of a run: the settings not read yet.
void freshRun()
{
    mutator()->GFT->GEN_OBJ.Pref_Loaded = false;
    ViewSwitching::OrganizeEdit(2);
}

}

class MutatorView : public QObject {
    Q_OBJECT

    ExpectedPrompts prompts;

private slots:
    void initTestCase()
    {
        EditorState::reset();
        ParameterPicture::install();
        EditorSetup::install();
        prompts.onYesNo = [](const QString &) { return false; };
        window()->setSize(1024, 746);
        window()->show();
    }

    void programGeneticsShowsTheMutatorBelowTheFrame()
    {
        freshRun();
        // The command switches to view 4 and shows the loaded mutator at its fixed place below the
        // frame.
        CommandDispatch::AccessPRO(CommandDispatch::ShowSoundMutator);
        QCOMPARE(GroupClipboards::LastView, 4);
        QVERIFY(mutator()->isVisible());
        QVERIFY(mutator()->Loaded);
        QCOMPARE(SharedState::GeneratorShown, 1);
        QCOMPARE(mutator()->geometry(), QRect(33, 100, 957, 646));
        // The kids list takes the panel height less 311.
        QCOMPARE(mutator()->Kids->height(), 646 - 311);
        // Leaving for view 1 hides the mutator and parks it at ParkedTop.
        ViewSwitching::OrganizeEdit(1);
        QVERIFY(mutator()->isHidden());
        QCOMPARE(mutator()->y(), ViewSwitching::ParkedTop);
    }

    // The file is read at the first showing only: its pad record becomes one
    // more preset once, however often the view comes back.
    void settingsAreReadOncePerRun()
    {
        TestEnvironment::TemporaryHome home;
        SoundGenerator saved;
        // A generator with parameter 5 excluded and the current pad set is saved to the temporary
        // home before the run restarts.
        saved.set_ParFilter(5, true);
        saved.GF_PADSET = mutator()->PadC->SavePad();
        saved.File_Save_Instance(SoundGenerator::SoundGenChannel);
        freshRun();
        // Counted after freshRun but before the first showing reads the file.
        const int presets = padPresets();
        ViewSwitching::OrganizeEdit(4);
        QVERIFY(mutator()->GFT->GEN_OBJ.isExcluded(5));
        QCOMPARE(padPresets(), presets + 1);
        // Three more returns to view 4, by way of views 2, 3 and 1.
        for (int view : {2, 4, 3, 4, 1, 4})
            ViewSwitching::OrganizeEdit(view);
        QCOMPARE(padPresets(), presets + 1);
    }

    void settingsAreWrittenAtQuitAndReadBack()
    {
        TestEnvironment::TemporaryHome home;
        SoundToolsSetup::install();
        freshRun();
        ViewSwitching::OrganizeEdit(4);
        // No file exists before quit; runQuitWork writes one of 2100 bytes, and a new generator
        // loading it gets exclusion 9 and the current pad set.
        QVERIFY(!QFile::exists(settingsPath(home)));
        mutator()->GFT->GEN_OBJ.set_ParFilter(9, true);
        AppSteps::runQuitWork();
        QCOMPARE(TestEnvironment::fileBytes(settingsPath(home)).size(), 2100);
        SoundGenerator next;
        QVERIFY(next.File_Load_Instance(SoundGenerator::SoundGenChannel));
        QVERIFY(next.isExcluded(9));
        QCOMPARE(next.GF_PADSET, mutator()->PadC->SavePad());
    }

    void answeringNoToExitLeavesTheViewAsItWas()
    {
        ViewSwitching::OrganizeEdit(4);
        const QRect place = mutator()->geometry();
        QString asked;
        // Replaces the answer from initTestCase with one that also records the question asked.
        prompts.onYesNo = [&asked](const QString &text) {
            asked = text;
            return false;
        };
        // close returns false after the no, and the view keeps its place and stays visible.
        QVERIFY(!window()->close());
        QCOMPARE(asked, QStringLiteral("Are you sure you want to exit?"));
        QCOMPARE(GroupClipboards::LastView, 4);
        QVERIFY(mutator()->isVisible());
        QCOMPARE(mutator()->geometry(), place);
    }
};

ZV_WIDGET_TEST_MAIN(MutatorView)
#include "tst_mutator_view.moc"

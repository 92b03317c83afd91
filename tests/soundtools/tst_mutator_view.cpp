#include "app/core/AppSteps.h"
#include "app/core/Declaration_Module.h"
#include "controls/ParameterPicture.h"
#include "editor/MainWindow.h"
#include "editor/EditorSetup.h"
#include "editor/P6_FunctionsModule.h"
#include "editor/TopFrame.h"
#include "editor/core/P6_FunctionsModule.h"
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
    return home.path() + QStringLiteral("/preferences/soundGen.prfn");
}

// The view as at the start of a run: the settings not read yet.
void freshRun()
{
    mutator()->GFT->GEN_OBJ.Pref_Loaded = false;
    P6_FunctionsModule::OrganizeEdit(2);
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
        CommandDispatch::AccessPRO(CommandDispatch::ShowSoundMutator);
        QCOMPARE(P6_FunctionsModule::Display_Type, 4);
        QVERIFY(mutator()->isVisible());
        QVERIFY(mutator()->Loaded);
        QCOMPARE(Declaration_Module::Win_GENE, 1);
        QCOMPARE(mutator()->geometry(), QRect(33, 100, 957, 646));
        QCOMPARE(mutator()->Kids->height(), 646 - 311);
        P6_FunctionsModule::OrganizeEdit(1);
        QVERIFY(mutator()->isHidden());
        QCOMPARE(mutator()->y(), P6_FunctionsModule::ParkedTop);
    }

    // The file is read at the first showing only: its pad record becomes one
    // more preset once, however often the view comes back.
    void settingsAreReadOncePerRun()
    {
        TestEnvironment::TemporaryHome home;
        SoundGenerator saved;
        saved.set_ParFilter(5, true);
        saved.GF_PADSET = mutator()->PadC->SavePad();
        saved.File_Save_Instance(SoundGenerator::SoundGenChannel);
        freshRun();
        const int presets = padPresets();
        P6_FunctionsModule::OrganizeEdit(4);
        QVERIFY(mutator()->GFT->GEN_OBJ.isExcluded(5));
        QCOMPARE(padPresets(), presets + 1);
        for (int view : {2, 4, 3, 4, 1, 4})
            P6_FunctionsModule::OrganizeEdit(view);
        QCOMPARE(padPresets(), presets + 1);
    }

    void settingsAreWrittenAtQuitAndReadBack()
    {
        TestEnvironment::TemporaryHome home;
        SoundToolsSetup::install();
        freshRun();
        P6_FunctionsModule::OrganizeEdit(4);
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
        P6_FunctionsModule::OrganizeEdit(4);
        const QRect place = mutator()->geometry();
        QString asked;
        prompts.onYesNo = [&asked](const QString &text) {
            asked = text;
            return false;
        };
        QVERIFY(!window()->close());
        QCOMPARE(asked, QStringLiteral("Are you sure you want to exit?"));
        QCOMPARE(P6_FunctionsModule::Display_Type, 4);
        QVERIFY(mutator()->isVisible());
        QCOMPARE(mutator()->geometry(), place);
    }
};

ZV_WIDGET_TEST_MAIN(MutatorView)
#include "tst_mutator_view.moc"

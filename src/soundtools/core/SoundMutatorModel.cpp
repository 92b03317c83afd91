#include "soundtools/core/SoundMutatorModel.h"

#include "app/core/Declaration_Module.h"
#include "banks/manager/core/BankManager.h"
#include "midi/core/CurrentProgram.h"
#include "generator/core/SoundGenerator.h"
#include "soundtools/core/EditBufferGesture.h"
#include "ui/core/UserInteraction.h"

namespace SoundMutatorModel {

QString kidNumber(int row)
{
    return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
}

QString topNumber(int row)
{
    return QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
}

bool Generate(SoundGenerator &engine, int mode, bool mommy, int bankM, int programM, bool daddy, int bankD,
              int programD)
{
    if (!mommy || !daddy) {
        UserInteraction::current().tell(QStringLiteral("Please select Parent 1 and 2!"));
        return false;
    }
    engine.Generate_P6(mode, bankM, programM, bankD, programD);
    return true;
}

bool audition(const Program *program, bool autoAudition)
{
    if (!autoAudition || !program || !program->OK())
        return false;
    EditBufferGesture::replaceEditBuffer(*program, EditBufferGesture::AuditionKey);
    return true;
}

bool AddToTopOf(const Program &program)
{
    using namespace Declaration_Module;
    if (!program.OK() || TopKidsCount >= TopKidsSlots)
        return false;
    if (static_cast<int>(TopKids.size()) <= TopKidsCount)
        TopKids.resize(TopKidsCount + 1);
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    TopKids[TopKidsCount++] = std::move(copy);
    return true;
}

void clearTop()
{
    Declaration_Module::TopKidsCount = 0;
}

namespace {

// A copy of the program, alone in the drag buffer, under the tag.
QString dragOne(const ProgramRef &program, const QString &tag)
{
    CurrentProgram::drag_prg_count = 0;
    return CurrentProgram::DragProgram(program.get()) ? tag : QString();
}

}

QString dragKid(int row)
{
    if (row < 0 || row >= static_cast<int>(Declaration_Module::MW_Kid.size()))
        return {};
    return dragOne(Declaration_Module::MW_Kid[row], BankManager::KidTag);
}

QString dragTop(int entry)
{
    using namespace Declaration_Module;
    if (entry < 0 || entry >= TopKidsCount || entry >= static_cast<int>(TopKids.size()))
        return {};
    return dragOne(TopKids[entry], BankManager::TopOffspringTag);
}

bool dropOnTop(const QString &tag)
{
    using Declaration_Module::drag_prg;
    int &count = CurrentProgram::drag_prg_count;
    if (drag_prg.empty() || !drag_prg[0])
        return false;
    if (tag == BankManager::BankPresetTag || tag == BankManager::KidTag || tag == BankManager::LibPanelTag) {
        for (int i = 0; i < count && i < static_cast<int>(drag_prg.size()); ++i) {
            if (drag_prg[i])
                AddToTopOf(*drag_prg[i]);
        }
    }
    count = 0;
    return true;
}

}

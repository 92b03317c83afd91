/*
 * Holds the sound mutator's rules outside its widgets. Generate breeds through the engine only
 * when both parents are picked. audition sends whole programs to the edit buffer. The kept
 * offspring store in SharedState grows by copies up to TopKidsSlots. The drag and drop functions
 * move programs through CurrentProgram's drag buffer: a drag puts one copy there under a tag, and
 * a drop on Top Offspring keeps the buffer's programs for accepted tags and then empties it.
 */
#include "soundtools/core/SoundMutatorModel.h"

#include "app/core/SharedState.h"
#include "banks/manager/core/BankManager.h"
#include "generator/core/SoundGenerator.h"
#include "midi/core/CurrentProgram.h"
#include "soundtools/core/EditBufferGesture.h"
#include "ui/core/UserInteraction.h"

namespace SoundMutatorModel {

QString kidNumber(int row)
{
    // For example, row 0 gives "01" and row 99 gives "100".
    return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
}

QString topNumber(int row)
{
    // For example, row 0 gives "001" and row 999 gives "1000".
    return QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
}

bool Generate(SoundGenerator &engine, int mode, bool mommy, int bankM, int programM, bool daddy, int bankD,
              int programD)
{
    // The user is told and the engine is left as it was unless both parents are picked.
    if (!mommy || !daddy) {
        UserInteraction::current().tell(QStringLiteral("Please select Parent 1 and 2!"));
        return false;
    }
    engine.Generate_Program(mode, bankM, programM, bankD, programD);
    return true;
}

bool audition(const Program *program, bool autoAudition)
{
    // Nothing is sent when auto audition is off, when there is no program or when OK() is false.
    if (!autoAudition || !program || !program->OK())
        return false;
    EditBufferGesture::replaceEditBuffer(*program, EditBufferGesture::AuditionKey);
    return true;
}

bool AddToTopOf(const Program &program)
{
    using namespace SharedState;
    // A program that is not whole, or a store holding TopKidsSlots entries, is refused.
    if (!program.OK() || KeptOffspringCount >= TopKidsSlots)
        return false;
    // The vector grows by one only when needed. After clearTop, existing slots are reused.
    if (static_cast<int>(KeptOffspring.size()) <= KeptOffspringCount)
        KeptOffspring.resize(KeptOffspringCount + 1);
    // A copy is stored so that later changes to the source do not alter the kept entry.
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    KeptOffspring[KeptOffspringCount++] = std::move(copy);
    return true;
}

void clearTop()
{
    // Only the count is reset, and entries past it are ignored by dragTop and overwritten by
    // AddToTopOf.
    SharedState::KeptOffspringCount = 0;
}

namespace {

// A copy of the program, alone in the drag buffer, under the tag.
QString dragOne(const ProgramRef &program, const QString &tag)
{
    // The count is reset first, so the buffer holds only this program.
    CurrentProgram::DraggedProgramCount = 0;
    return CurrentProgram::DragProgram(program.get()) ? tag : QString();
}

}

QString dragKid(int row)
{
    if (row < 0 || row >= static_cast<int>(SharedState::GeneratorOffspring.size()))
        return {};
    return dragOne(SharedState::GeneratorOffspring[row], BankManager::KidTag);
}

QString dragTop(int entry)
{
    using namespace SharedState;
    // An entry is checked against both the count and the vector, because clearTop leaves old
    // copies past the count.
    if (entry < 0 || entry >= KeptOffspringCount || entry >= static_cast<int>(KeptOffspring.size()))
        return {};
    return dragOne(KeptOffspring[entry], BankManager::TopOffspringTag);
}

bool dropOnTop(const QString &tag)
{
    using SharedState::DraggedPrograms;
    int &count = CurrentProgram::DraggedProgramCount;
    // An empty buffer, or a null first entry, refuses the drop and leaves the count unchanged.
    if (DraggedPrograms.empty() || !DraggedPrograms[0])
        return false;
    if (tag == BankManager::BankPresetTag || tag == BankManager::KidTag || tag == BankManager::LibPanelTag) {
        // Only the first count entries are added; a null entry is skipped, and a full store
        // silently drops the rest.
        for (int i = 0; i < count && i < static_cast<int>(DraggedPrograms.size()); ++i) {
            if (DraggedPrograms[i])
                AddToTopOf(*DraggedPrograms[i]);
        }
    }
    // The count is reset for every tag, so a refused tag still empties the buffer.
    count = 0;
    return true;
}

}

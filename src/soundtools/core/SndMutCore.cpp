/*
 * Holds the same breeding, audition and kept-store rules as SoundMutatorModel, but for a
 * GeneratParClass engine with P6_program entries kept in Declaration_Module's TopKids. Generate
 * needs both parents. audition sends only whole programs while auto audition is on. AddToTopOf
 * stores copies up to TopKidsSlots, and clearTop only resets the count.
 */
#include "soundtools/core/SndMutCore.h"

#include "app/core/Declaration_Module.h"
#include "generator/core/GeneratParClass.h"
#include "soundtools/core/EditBufferGesture.h"
#include "ui/core/UserInteraction.h"

namespace SndMutCore {

QString kidNumber(int row)
{
    // Row numbers are padded with zeros to two digits. For example, row 4 gives "05" and row 99
    // gives "100".
    return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
}

QString topNumber(int row)
{
    // For example, row 4 gives "005" and row 999 gives "1000".
    return QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
}

bool Generate(GeneratParClass &engine, int mode, bool mommy, int bankM, int programM, bool daddy, int bankD,
              int programD)
{
    if (!mommy || !daddy) {
        UserInteraction::current().tell(QStringLiteral("Please select Parent 1 and 2!"));
        return false;
    }
    engine.Generate_P6(mode, bankM, programM, bankD, programD);
    return true;
}

bool audition(const P6_program *program, bool autoAudition)
{
    if (!autoAudition || !program || !program->OK())
        return false;
    EditBufferGesture::replaceEditBuffer(*program, EditBufferGesture::AuditionKey);
    return true;
}

bool AddToTopOf(const P6_program &program)
{
    using namespace Declaration_Module;
    if (!program.OK() || TopKidsCount >= TopKidsSlots)
        return false;
    // The vector grows by one slot only when the count has reached its size. Slots left by
    // clearTop are overwritten.
    if (static_cast<int>(TopKids.size()) <= TopKidsCount)
        TopKids.resize(TopKidsCount + 1);
    auto copy = std::make_shared<P6_program>();
    copy->CopyFrom(program);
    TopKids[TopKidsCount++] = std::move(copy);
    return true;
}

void clearTop()
{
    // Only the count is reset; old copies stay in TopKids until later additions overwrite them.
    Declaration_Module::TopKidsCount = 0;
}

}

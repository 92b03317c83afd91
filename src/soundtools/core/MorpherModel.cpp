/*
 * Keeps the morpher's two chosen programs and the step last sent. slot finds a filled bank store
 * position, and setPrograms copies both programs into the engine and recomputes the steps.
 * qSv_Change sends one stored step to the edit buffer and records it in SlidTag.
 */
#include "soundtools/core/MorpherModel.h"

#include "app/core/SharedState.h"
#include "generator/core/MorphStepStore.h"
#include "generator/core/SoundGenerator.h"
#include "soundtools/core/EditBufferGesture.h"

namespace {

const ProgramRef *slot(int bank, int program)
{
    using namespace SharedState;
    // An out-of-range position and an empty slot both give null.
    if (bank < 0 || bank >= BankRows || program < 0 || program >= ProgramsPerBank || !BankPrograms[bank][program])
        return nullptr;
    return &BankPrograms[bank][program];
}

}

QString MorpherModel::label(int bank, int program)
{
    const ProgramRef *p = slot(bank, program);
    if (!p)
        return {};
    // The label is FormatPrg's number, two blanks, then the trimmed name. An empty slot gives an
    // empty string.
    return SharedState::FormatPrg(bank, program) + QStringLiteral("  ") + (*p)->Name().trimmed();
}

bool MorpherModel::setPrograms(int bankA, int programA, int bankB, int programB)
{
    const ProgramRef *a = slot(bankA, programA);
    const ProgramRef *b = slot(bankB, programB);
    if (!a || !b)
        return false;
    m_engine.MOM_D12.CopyFrom(**a);
    m_engine.DAD_D12.CopyFrom(**b);
    m_engine.Morph_Function();
    // -1 matches no slider value, so the first step after a recompute is sent even if it equals
    // the step sent before.
    SlidTag = -1;
    return true;
}

bool MorpherModel::qSv_Change(int value)
{
    // Only steps 0-100 that exist are sent. Repeating the last sent value sends nothing, so
    // holding the slider on one step sends it once.
    if (value == SlidTag || value < 0 || value > 100 || !MorphStepStore::Morphers[value])
        return false;
    EditBufferGesture::replaceEditBuffer(*MorphStepStore::Morphers[value], EditBufferGesture::MorphKey);
    SlidTag = value;
    return true;
}

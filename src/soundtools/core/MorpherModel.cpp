#include "soundtools/core/MorpherModel.h"

#include "app/core/Declaration_Module.h"
#include "generator/core/SoundGenerator.h"
#include "generator/core/MorphStepStore.h"
#include "soundtools/core/EditBufferGesture.h"

namespace {

const ProgramRef *slot(int bank, int program)
{
    using namespace Declaration_Module;
    if (bank < 0 || bank >= BankRows || program < 0 || program >= ProgramsPerBank || !EVL_PROG[bank][program])
        return nullptr;
    return &EVL_PROG[bank][program];
}

}

QString MorpherModel::label(int bank, int program)
{
    const ProgramRef *p = slot(bank, program);
    if (!p)
        return {};
    return Declaration_Module::FormatPrg(bank, program) + QStringLiteral("  ") + (*p)->Name().trimmed();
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
    SlidTag = -1;
    return true;
}

bool MorpherModel::qSv_Change(int value)
{
    if (value == SlidTag || value < 0 || value > 100 || !MorphStepStore::Morphers[value])
        return false;
    EditBufferGesture::replaceEditBuffer(*MorphStepStore::Morphers[value], EditBufferGesture::MorphKey);
    SlidTag = value;
    return true;
}

/*
 * Breeds 100 kids from two parent programs, builds the morph steps between MOM_D12 and DAD_D12,
 * and turns one step into graph lists. generateKids and Morph_Function both pad each parent to one
 * full program and start a working copy from parent A. They then rewrite only the rows of
 * GenPar_Inx not marked in GF_FILTER, clamping each value through ParameterTable. Kids land in
 * SharedState::GeneratorOffspring and steps in MorphStepStore::Morphers, which plotStep reads
 * back, so Morph_Function must run before plotStep can show real steps.
 */
#include "generator/core/SoundGenerator.h"

#include "app/core/SharedState.h"
#include "generator/core/MorphStepStore.h"
#include "model/ParameterTable.h"

#include <cmath>
#include <memory>
#include <random>

namespace {

// A parent's data as exactly one program's bytes (a short block reads as 0).
QByteArray wholeProgram(const QByteArray &data)
{
    // Longer data is cut to Program::Size and shorter data is padded with zero bytes, so every
    // index below Program::Size can be read.
    QByteArray bytes = data.left(Program::Size);
    bytes.append(QByteArray(Program::Size - bytes.size(), '\0'));
    return bytes;
}

int byteValue(const QByteArray &data, int index)
{
    // The unsigned cast makes stored bytes read as 0-255; a plain char would turn 200 into -56.
    return static_cast<unsigned char>(data[index]);
}

ProgramRef programOf(const QByteArray &data)
{
    // Each call makes a new Program. Because QByteArray is copy-on-write, later writes to the
    // working buffer detach it and leave this program's bytes as they were.
    auto program = std::make_shared<Program>();
    program->Data = data;
    return program;
}

}

// Both flag blocks start all zero, so no row is excluded. The default seed comes from
// std::random_device, and Init_Generator runs last, after the blocks exist.
SoundGenerator::SoundGenerator()
    : GF_FILTER(BlockSize, '\0'),
      GF_BUTSET(BlockSize, '\0'),
      GF_PADSET(PadRecordSize, '\0'),
      GF_MOMDAD(MomDadSize, '\0'),
      SeedSource([] { return std::uint64_t(std::random_device{}()); })
{
    Init_Generator();
}

void SoundGenerator::set_ParFilter(int row, bool on)
{
    // Out-of-range rows are ignored; the flag is stored as 1 or 0.
    if (row >= 0 && row < BlockSize)
        GF_FILTER[row] = on ? 1 : 0;
}

void SoundGenerator::set_ButFilter(int box, bool on)
{
    if (box >= 0 && box < BlockSize)
        GF_BUTSET[box] = on ? 1 : 0;
}

bool SoundGenerator::isExcluded(int row) const
{
    // There is no bounds check: row must be below BlockSize (1000), the size of GF_FILTER.
    return GF_FILTER[row] != 0;
}

void SoundGenerator::Generate_Program(int kind, int bankA, int programA, int bankB, int programB)
{
    // Returns null for a bank or program outside the shared table; a slot in range can itself be
    // empty.
    const auto programAt = [](int bank, int program) -> ProgramRef {
        if (bank < 0 || bank >= SharedState::BankRows || program < 0
            || program >= SharedState::ProgramsPerBank)
            return nullptr;
        return SharedState::BankPrograms[bank][program];
    };
    const ProgramRef parentA = programAt(bankA, programA);
    const ProgramRef parentB = programAt(bankB, programB);
    // Without both parents there is nothing to breed; the kids stay as they were.
    if (!parentA || !parentB)
        return;
    generateKids(kind, parentA->Data, parentB->Data);
}

void SoundGenerator::generateKids(int kind, const QByteArray &parentA, const QByteArray &parentB)
{
    // A fresh engine is made for each call, so with a fixed SeedSource two calls on the same
    // parents give identical kids.
    std::mt19937_64 random(SeedSource());
    const QByteArray a = wholeProgram(parentA);
    const QByteArray b = wholeProgram(parentB);
    QByteArray work = a;
    for (int kid = 0; kid < KidCount; ++kid) {
        for (int row = 0; row <= GenPar_Count; ++row) {
            if (isExcluded(row))
                continue;
            const int byte = GenPar_Inx[row];
            const int valueA = byteValue(a, byte);
            const int valueB = byteValue(b, byte);
            int value = byteValue(work, byte);
            switch (kind) {
            case Mix:
            case Mutate: {
                // Mutate adds Floor(S - A) to A, which is S itself: both draw one parent per row.
                const int picked = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? valueA : valueB;
                value = kind == Mix ? picked : valueA + int(std::floor(double(picked - valueA)));
                break;
            }
            case Morph: {
                // Kid 0 equals A and kid 99 equals B. Floor rounds downward in both directions:
                // A=10, B=20 at kid 50 gives 10+floor(5.05)=15, while A=20, B=10 gives
                // 20+floor(-5.05)=14.
                const double f = kid / 99.0;
                const double d = double(valueB - valueA) * f;
                value = valueA + int(std::floor(d));
                break;
            }
            case Random: {
                const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
                // A uniform draw over the entry's inclusive Min..Max; an inverted range falls back
                // to Min.
                value = entry.Min <= entry.Max
                    ? std::uniform_int_distribution<int>(entry.Min, entry.Max)(random)
                    : entry.Min;
                break;
            }
            default:
                break;
            }
            // Every kind passes through the parameter's clamp before it is stored, including an
            // unknown kind, which keeps the working byte.
            work[byte] = char(ParameterTable::ParV(byte).clamped(value));
        }
        SharedState::GeneratorOffspring[kid] = programOf(work);
    }
}

void SoundGenerator::Morph_Function()
{
    const QByteArray a = wholeProgram(MOM_D12.Data);
    const QByteArray b = wholeProgram(DAD_D12.Data);
    QByteArray work = a;
    for (int step = 0; step < MorphSteps; ++step) {
        // Step 0 is MOM_D12 and step 100 is DAD_D12. int() truncates, which matches floor here
        // because v is never negative: going from 10 to 20, step 33 gives 13.3, stored as 13.
        const double f = step / 100.0;
        for (int row = 0; row <= GenPar_Count; ++row) {
            if (isExcluded(row))
                continue;
            const int byte = GenPar_Inx[row];
            const int valueA = byteValue(a, byte);
            const double v = double(valueA) + double(byteValue(b, byte) - valueA) * f;
            work[byte] = char(ParameterTable::ParV(byte).clamped(int(v)));
        }
        MorphStepStore::Morphers[step] = programOf(work);
    }
}

void SoundGenerator::plotStep(int step)
{
    mh_Par_G.clear();
    mh_Par_MA.clear();
    mh_Par_DA.clear();
    mh_Par_RA.clear();
    // An out-of-range step or an empty slot plots as 0 in the step list.
    const ProgramRef current =
        step >= 0 && step < int(MorphStepStore::Morphers.size()) ? MorphStepStore::Morphers[step] : nullptr;
    for (int row = 0; row <= GenPar_Count; ++row) {
        if (isExcluded(row))
            continue;
        const int byte = GenPar_Inx[row];
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
        // Every plotted value lies in 0-127: wider ranges are halved.
        const auto plotted = [&entry](int value) { return entry.Max > 127 ? int(value / 2.0) : value; };
        // Each included row appends to all four lists, so they stay equal in length and aligned by
        // index.
        mh_Par_G.append(entry.Group);
        // With Max above 127, a value of 200 plots as 100 and 127 plots as 63.
        mh_Par_MA.append(plotted(MOM_D12.byteAt(byte)));
        mh_Par_DA.append(plotted(DAD_D12.byteAt(byte)));
        mh_Par_RA.append(plotted(current ? current->byteAt(byte) : 0));
    }
    mh_SetParams();
}

void SoundGenerator::mh_SetParams()
{
    // With five plotted rows mh_Par_End is 4, and a width of 400 gives a spacing of 100 per row.
    mh_Par_End = int(mh_Par_MA.size()) - 1;
    // Nothing is drawn unless at least two rows are plotted, so no division by 0 is used.
    mh_Spacer = mh_Par_End > 0 ? float(mh_Width) / float(mh_Par_End) : 0.0f;
}

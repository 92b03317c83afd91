/*
 * Reads and writes the generator's per-channel settings file and edits its MOMDAD record. A
 * settings file holds GF_FILTER, GF_BUTSET and GF_PADSET back to back. Loading copies slices from
 * fixed offsets into the existing buffers, and Pref_Loaded makes loading happen once and makes
 * saving wait for it. The MOMDAD accessors read and write single bytes at fixed offsets of
 * GF_MOMDAD, and every setter first stamps a nonzero id.
 */
#include "generator/core/SoundGenerator.h"

#include "app/core/PreferenceFiles.h"

#include <algorithm>

namespace {

// Shorter blocks are refused whole, and every buffer stays as it was.
constexpr int ShortestSettings = 1000;
constexpr int ButtonsRead = 121;

// Copies at most count bytes from the block at from into the target at 0,
// never past the block's end.
void fillFrom(QByteArray &target, const QByteArray &block, int from, int count)
{
    // Example: a 1000-byte block with from 950 and count 121 gives 50 bytes; a start past the end
    // gives 0. The target must hold at least that many bytes.
    const int available = std::clamp(int(block.size()) - from, 0, count);
    for (int k = 0; k < available; ++k)
        target[k] = block[from + k];
}

}

QString SoundGenerator::settingsFileName(int channel)
{
    if (channel == SoundGenChannel)
        return QStringLiteral("soundGen.prfn");
    if (channel == SoundMorphChannel)
        return QStringLiteral("soundMorph.prfn");
    // Any other channel has no file, so loading returns false and saving does nothing.
    return {};
}

bool SoundGenerator::File_Load_Instance(int channel)
{
    const QString name = settingsFileName(channel);
    if (name.isEmpty())
        return false;
    return loadSettings(PreferenceFiles::Preference_File_Load_Bin(name));
}

void SoundGenerator::File_Save_Instance(int channel) const
{
    const QString name = settingsFileName(channel);
    if (!name.isEmpty())
        PreferenceFiles::Preference_File_Save_Bin(name, settingsBlock());
}

bool SoundGenerator::loadSettingsOnce(int channel)
{
    if (Pref_Loaded)
        return false;
    // The flag is set before the load, so a failed load is not retried and later saves still go
    // ahead.
    Pref_Loaded = true;
    return File_Load_Instance(channel);
}

void SoundGenerator::saveSettingsIfLoaded(int channel) const
{
    if (Pref_Loaded)
        File_Save_Instance(channel);
}

bool SoundGenerator::loadSettings(const QByteArray &block)
{
    if (block.size() < ShortestSettings)
        return false;
    fillFrom(GF_FILTER, block, 0, GenPar_Count + 1);
    fillFrom(GF_BUTSET, block, BlockSize, ButtonsRead);
    fillFrom(GF_PADSET, block, 2 * BlockSize, PadRecordSize);
    return true;
}

QByteArray SoundGenerator::settingsBlock() const
{
    // Loading reads the buttons at BlockSize and the pads at 2 * BlockSize, so this layout matches
    // only while the first two buffers are each BlockSize long.
    return GF_FILTER + GF_BUTSET + GF_PADSET;
}

void SoundGenerator::default_MOMDAD(int) {}

namespace {

constexpr int NameBytes = 60;
constexpr int MomBankByte = 60;
constexpr int MomProgramByte = 61;
constexpr int DadBankByte = 70;
constexpr int DadProgramByte = 71;
constexpr int FunctionByte = 80;
constexpr int PercentageByte = 90;
constexpr int IdByte = 99;

int unsignedAt(const QByteArray &block, int index)
{
    // The byte is read as unsigned, so stored values come back in the range 0 to 255.
    return static_cast<unsigned char>(block[index]);
}

}

bool SoundGenerator::setMomDadId(int id)
{
    // An id of 0 is refused and nothing is written. Any other id is stored at byte 99, and the
    // caller goes on.
    if (id == 0)
        return false;
    GF_MOMDAD[IdByte] = char(id);
    return true;
}

int SoundGenerator::get_MOMDAD_BN_mom() const { return unsignedAt(GF_MOMDAD, MomBankByte); }
int SoundGenerator::get_MOMDAD_PR_mom() const { return unsignedAt(GF_MOMDAD, MomProgramByte); }
int SoundGenerator::get_MOMDAD_BN_dad() const { return unsignedAt(GF_MOMDAD, DadBankByte); }
int SoundGenerator::get_MOMDAD_PR_dad() const { return unsignedAt(GF_MOMDAD, DadProgramByte); }
int SoundGenerator::get_MOMDAD_fun() const { return unsignedAt(GF_MOMDAD, FunctionByte); }
int SoundGenerator::get_MOMDAD_perc() const { return unsignedAt(GF_MOMDAD, PercentageByte); }

QString SoundGenerator::get_MOMDAD_name() const
{
    int last = NameBytes - 1;
    // Trims trailing zero bytes of the 60-byte field. For example, ABC followed by 57 zeros gives
    // last = 2 and three characters; an all-zero field gives an empty name.
    while (last >= 0 && GF_MOMDAD[last] == '\0')
        --last;
    return QString::fromLatin1(GF_MOMDAD.left(last + 1));
}

void SoundGenerator::set_MOMDAD(int id, const QString &name, int momBank, int momProgram, int dadBank,
                                 int dadProgram, int function, int percentage)
{
    // Each part setter stamps the id again. A zero id stops here, before any byte changes.
    if (!setMomDadId(id))
        return;
    set_MOMDAD_name(id, name);
    set_MOMDAD_mom(id, momBank, momProgram);
    set_MOMDAD_dad(id, dadBank, dadProgram);
    set_MOMDAD_fun(id, function);
    set_MOMDAD_perc(id, percentage);
}

void SoundGenerator::set_MOMDAD_name(int id, const QString &name)
{
    if (!setMomDadId(id))
        return;
    // The name is cut to 60 bytes and padded with zeros, so a shorter new name leaves no trace of
    // the old one.
    const QByteArray bytes = name.toLatin1().left(NameBytes);
    for (int k = 0; k < NameBytes; ++k)
        GF_MOMDAD[k] = k < bytes.size() ? bytes[k] : '\0';
}

void SoundGenerator::set_MOMDAD_mom(int id, int bank, int program)
{
    if (!setMomDadId(id))
        return;
    GF_MOMDAD[MomBankByte] = char(bank);
    GF_MOMDAD[MomProgramByte] = char(program);
}

void SoundGenerator::set_MOMDAD_dad(int id, int bank, int program)
{
    if (!setMomDadId(id))
        return;
    GF_MOMDAD[DadBankByte] = char(bank);
    GF_MOMDAD[DadProgramByte] = char(program);
}

void SoundGenerator::set_MOMDAD_fun(int id, int function)
{
    if (setMomDadId(id))
        GF_MOMDAD[FunctionByte] = char(function);
}

void SoundGenerator::set_MOMDAD_perc(int id, int percentage)
{
    if (setMomDadId(id))
        GF_MOMDAD[PercentageByte] = char(percentage);
}

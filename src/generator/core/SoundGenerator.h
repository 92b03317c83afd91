#pragma once

#include "model/Program.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The sound generator: a table of 107 generator rows (87 sound parameters and
// the 20 name characters), one exclusion flag per row, breeding of 100 kids
// from two parents and the 101 steps of a morph. Excluded rows and every
// program byte no row names keep the first program's value.
class SoundGenerator {
public:
    enum Kind { Mix = 0, Morph = 1, Mutate = 2, Random = 3 };

    static constexpr int RowCount = 107;
    static constexpr int NameGroup = 100;
    static constexpr int BlockSize = 1000;
    static constexpr int PadRecordSize = 100;
    static constexpr int MomDadSize = 100;
    static constexpr int SettingsSize = 2 * BlockSize + PadRecordSize;
    static constexpr int KidCount = 100;
    static constexpr int MorphSteps = 101;
    static constexpr int SoundGenChannel = 77;
    static constexpr int SoundMorphChannel = 88;

    SoundGenerator();

    QStringList GenPar_Desc;
    QList<int> GenPar_Inx;
    QList<int> GenPar_Group;
    int GenPar_Count = 0;
    int GenUsablePar_Count = 0;

    QByteArray GF_FILTER;
    QByteArray GF_BUTSET;
    QByteArray GF_PADSET;
    QByteArray GF_MOMDAD;
    bool Pref_Loaded = false;

    Program MOM_D12;
    Program DAD_D12;

    // Gives the seed of the random source that each generation creates anew.
    // Tests install a fixed one to reproduce the kids.
    std::function<std::uint64_t()> SeedSource;

    void set_ParFilter(int row, bool on);
    void set_ButFilter(int box, bool on);
    bool isExcluded(int row) const;

    // Fills SharedState::GeneratorOffspring(0-99) from BankPrograms(bank A, program A)
    // and BankPrograms(bank B, program B).
    void Generate_Program(int kind, int bankA, int programA, int bankB, int programB);
    // The same breeding on two given parents, for callers that hold them.
    void generateKids(int kind, const QByteArray &parentA, const QByteArray &parentB);
    // Fills MorphStepStore::Morphers(0-100) from MOM_D12 to DAD_D12.
    void Morph_Function();

    // Settings files: channel 77 "soundGen.prfn", 88 "soundMorph.prfn".
    static QString settingsFileName(int channel);
    bool File_Load_Instance(int channel);
    void File_Save_Instance(int channel) const;
    // Reads a settings block as the file reader does; false (nothing
    // changed) when it holds fewer than 1000 bytes.
    bool loadSettings(const QByteArray &block);
    // What the tool views do when shown and hidden: the file is read at the
    // first showing only (true when that read took a file), so a later
    // showing adds no second copy of the pad record; it is written at
    // hiding once a read was attempted.
    bool loadSettingsOnce(int channel);
    void saveSettingsIfLoaded(int channel) const;
    QByteArray settingsBlock() const;

    // Parent-pair record (kept in memory only).
    void default_MOMDAD(int channel);
    int get_MOMDAD_BN_mom() const;
    int get_MOMDAD_PR_mom() const;
    int get_MOMDAD_BN_dad() const;
    int get_MOMDAD_PR_dad() const;
    int get_MOMDAD_fun() const;
    int get_MOMDAD_perc() const;
    QString get_MOMDAD_name() const;
    void set_MOMDAD(int id, const QString &name, int momBank, int momProgram, int dadBank, int dadProgram,
                    int function, int percentage);
    void set_MOMDAD_name(int id, const QString &name);
    void set_MOMDAD_mom(int id, int bank, int program);
    void set_MOMDAD_dad(int id, int bank, int program);
    void set_MOMDAD_fun(int id, int function);
    void set_MOMDAD_perc(int id, int percentage);

    // Morph graph data: the plotted rows are the rows that take part.
    QList<int> mh_Par_G;
    QList<int> mh_Par_MA;
    QList<int> mh_Par_DA;
    QList<int> mh_Par_RA;
    int mh_Par_End = 0;
    float mh_Spacer = 0.0f;
    int mh_Width = 0;
    // Rebuilds the plot lists for a morph step (0-100) and derives the spacing.
    void plotStep(int step);
    void mh_SetParams();

private:
    void Init_Generator();
    void addRow(const QString &name, int byte, int group);
    bool setMomDadId(int id);
};

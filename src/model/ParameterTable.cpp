/*
 * Keeps the parameter table, the NRPN-to-byte map and the group names, plus three shared globals.
 * Load_Parameters wipes these, lets ConstructPar and ConstructSeq fill them, derives PAMP's map
 * from the filled NRPNs and then resets the parameter objects.
 */
#include "model/ParameterTable.h"

#include "model/ParameterControl.h"

#include <array>

namespace ParameterTable {

int SequencerRunValue = 0;
bool LayerSync = false;
int ArrangementIndex = 0;

void reset()
{
    SequencerRunValue = 0;
    LayerSync = false;
    ArrangementIndex = 0;
}

namespace {
// ParV has one spare entry (1024) that is never filled; PAMP likewise.
std::array<ParameterEntry, ParameterCount + 1> table;
std::array<int, ParameterCount + 1> nrpnToByte {};
std::array<QString, GroupNameCount> longNames;
std::array<QString, GroupNameCount> shortNames;

ParameterEntry outOfRangeEntry;
}

namespace detail {
void setGroupNames(int group, const QString &longName, const QString &shortName)
{
    longNames.at(group) = longName;
    shortNames.at(group) = shortName;
}
}

void Load_Parameters()
{
    // The spare entry is wiped too, and each entry keeps its own byte number as xIndex.
    for (int byte = 0; byte <= ParameterCount; ++byte) {
        table[byte] = ParameterEntry {};
        table[byte].xIndex = byte;
    }
    longNames.fill(QString());
    shortNames.fill(QString());
    ConstructPar();
    ConstructSeq();
    nrpnToByte.fill(0);
    for (int byte = 0; byte < ParameterCount; ++byte) {
        const int nrpn = table[byte].NRPN;
        // Higher bytes overwrite lower ones, so an NRPN shared by several bytes maps to the
        // highest of them.
        if (nrpn >= 0 && nrpn <= ParameterCount)
            nrpnToByte[nrpn] = byte;
    }
    // Entries without an NRPN hold 0, so slot 0 is pinned back to byte 0.
    nrpnToByte[0] = 0;
    detail::resetParameterObjects();
}

ParameterEntry &ParV(int byte)
{
    if (byte < 0 || byte > ParameterCount) {
        // The scratch entry is wiped on every out-of-range call, so writes through it do not last
        // past the next one.
        outOfRangeEntry = ParameterEntry {};
        return outOfRangeEntry;
    }
    return table[byte];
}

int PAMP(int nrpn)
{
    return nrpn >= 0 && nrpn <= ParameterCount ? nrpnToByte[nrpn] : 0;
}

bool hasNrpn(int byte)
{
    // NRPN 0 belongs to byte 0 alone; elsewhere it marks an entry without one.
    return byte == 0 || ParV(byte).NRPN > 0;
}

QString GrpName(int group)
{
    return group >= 0 && group < GroupNameCount ? longNames[group] : QString();
}

QString GrpNameS(int group)
{
    return group >= 0 && group < GroupNameCount ? shortNames[group] : QString();
}

}

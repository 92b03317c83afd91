/*
 * Builds one static table of the nine file types on first access and derives dialog name filters
 * from it. Each accessor indexes the table through a private enum, so the enum order must match
 * the table rows. ExtensionOfFilter maps a filter text chosen in a dialog back to its type's
 * extension. It does this by rebuilding each type's filter and comparing the texts.
 */
#include "files/core/FileTypes.h"

#include <array>

QString FileType::nameFilter() const
{
    // For example, "Raw Sysex Data" and ".syx" give "Raw Sysex Data (*.syx)".
    return QStringLiteral("%1 (*%2)").arg(name, extension);
}

namespace FileTypes {

namespace {

// Count is the table size; a new type needs an entry here at the same position as its row in the
// table.
enum Index { SingleIndex, SettingsIndex, BankIndex, LibraryIndex, SysexIndex, AllDataIndex, SeqIndex, FltIndex, ArpIndex, Count };

const std::array<FileType, Count> &types()
{
    // A function-local static, built once on the first call from any accessor.
    static const std::array<FileType, Count> all = {{
        {QStringLiteral("Zevivav 6 Program"), QStringLiteral(".p6_p"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Main Settings"), QStringLiteral(".p6_m"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Program Bank"), QStringLiteral(".p6_b"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Program Library"), QStringLiteral(".p6_l"), QString(), QString()},
        {QStringLiteral("Raw Sysex Data"), QStringLiteral(".syx"), QString(), QStringLiteral("PE01")},
        {QStringLiteral("Zevivav 6 All Banks Data"), QStringLiteral(".ph_6"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Sequencer Templates"), QStringLiteral(".p6sq"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Filter Templates"), QStringLiteral(".p6ft"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Arp Templates"), QStringLiteral(".p6ap"), QString(), QString()},
    }};
    return all;
}

}

void _Initialize()
{
    // Only forces the table to be built; the result is not needed.
    types();
}

const FileType &SingleProgram() { return types()[SingleIndex]; }
const FileType &MainSettings() { return types()[SettingsIndex]; }
const FileType &ProgramBank() { return types()[BankIndex]; }
const FileType &Library() { return types()[LibraryIndex]; }
const FileType &RawSysex() { return types()[SysexIndex]; }
const FileType &AllData() { return types()[AllDataIndex]; }
const FileType &SequencerTemplates() { return types()[SeqIndex]; }
const FileType &FilterTemplates() { return types()[FltIndex]; }
const FileType &ArpTemplates() { return types()[ArpIndex]; }

QStringList NameFilters(std::initializer_list<const FileType *> list)
{
    QStringList filters;
    // Every pointer in the list is dereferenced, so none may be null.
    for (const FileType *type : list)
        filters << type->nameFilter();
    return filters;
}

QString ExtensionOfFilter(const QString &nameFilter)
{
    // The first type whose rebuilt filter matches the text wins.
    for (const FileType &type : types()) {
        if (type.nameFilter() == nameFilter)
            return type.extension;
    }
    return QString();
}

}
